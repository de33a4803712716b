#pragma once

// A form's menu bar and its commands. Each item gets an access key when the
// bar is built: the first character of its caption that is a digit or a
// letter A to Z (compared in upper case) and that no earlier item has taken.

#include "vcl/Component.h"
#include "vcl/Peer.h"

#include <memory>
#include <string>
#include <vector>

namespace vcl {

class TMainMenu;

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}
    ~TMenuItem() override;

    const std::string& Caption() const noexcept { return caption_; }
    void SetCaption(std::string caption);

    // Chosen on the bar or by its access key: calls OnClick.
    virtual void Click();
    TNotifyEvent OnClick;

    void SetProperty(std::string_view name, const TValue& value) override;
    void SetParentComponent(TComponent* parent) override;

    // The menu the item is on, if any.
    TMainMenu* Menu() const noexcept { return menu_; }

private:
    friend class TMainMenu;

    TMainMenu* menu_ = nullptr;
    std::string caption_;
};

class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;

    const std::vector<TMenuItem*>& Items() const noexcept { return items_; }
    void Add(TMenuItem* item);
    void Remove(TMenuItem* item);

    // Recomputes the items' access keys (after a caption changed).
    void UpdateAccessKeys();

    // The native bar (for the toolkit's backend; a form shows it).
    TMenuPeer& Peer() const noexcept { return *peer_; }

private:
    std::unique_ptr<TMenuPeer> peer_;
    std::vector<TMenuItem*> items_;
};

// The caption with "&" before the character that is its access key, given the
// keys already taken (upper-case ASCII), which it extends.
std::string WithAccessKey(const std::string& caption, std::string& taken);

} // namespace vcl
