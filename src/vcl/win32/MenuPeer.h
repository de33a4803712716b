#pragma once

// The Win32 peer of a form's menu: a menu bar with one command per item, the
// item's index + 1 as its identifier. The bar carries its peer as its menu
// data, so that the form finds the peer from the bar it shows.

#include "vcl/Peer.h"

#include <windows.h>

namespace vcl {
class TMainMenu;
}

namespace vcl::win32 {

class MenuPeer : public TMenuPeer {
public:
    explicit MenuPeer(TMainMenu& menu);
    ~MenuPeer() override;

    void SetItems(const std::vector<std::string>& texts) override;

    HMENU Handle() const noexcept { return bar_; }
    // Shown by `window` (nullptr: by none).
    void ShownBy(HWND window) noexcept { window_ = window; }
    // The command with identifier `id` was chosen.
    void Choose(UINT id);

    static MenuPeer* Of(HMENU bar) noexcept;

private:
    TMainMenu& menu_;
    HMENU bar_;
    HWND window_ = nullptr;
};

} // namespace vcl::win32
