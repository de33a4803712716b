#pragma once

// The Qt peer of a form's menu: a menu bar with one action per item.

#include "vcl/Peer.h"

#include <QAction>
#include <QMenuBar>

#include <memory>
#include <vector>

namespace vcl {
class TMainMenu;
}

namespace vcl::qt {

class QtMenuPeer : public TMenuPeer {
public:
    explicit QtMenuPeer(TMainMenu& menu);

    void SetItems(const std::vector<std::string>& texts) override;

    QMenuBar& Bar() const { return *bar_; }
    // The action of the item at `index`, or nullptr.
    QAction* Action(std::size_t index) const {
        return index < actions_.size() ? actions_[index].get() : nullptr;
    }

private:
    TMainMenu& menu_;
    std::unique_ptr<QMenuBar> bar_;
    std::vector<std::unique_ptr<QAction>> actions_;
};

} // namespace vcl::qt
