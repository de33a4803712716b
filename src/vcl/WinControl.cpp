/*
 * Keeps each windowed control's children in two lists: every control in insertion order, and the
 * windowed ones alone in tab order. TControl fills both through InsertControl and RemoveControl. A
 * child's tab order is its index in its parent's tab list, and focus queries and requests go to
 * the peer.
 */
#include "vcl/WinControl.h"

#include "vcl/Properties.h"

#include <algorithm>
#include <utility>

namespace vcl {

TWinControl::TWinControl(TComponent* AOwner, std::unique_ptr<TControlPeer> peer)
    : TControl(AOwner, std::move(peer)) {
    Peer().SetFocusable(true);
}

TWinControl::~TWinControl() {
    // Children normally go first (they are created after their parent and
    // destroyed before it); one that outlives this control keeps its widget.
    while (!controls_.empty()) {
        // The loop ends only because SetParent(nullptr) takes the child out of controls_.
        controls_.back()->SetParent(nullptr);
    }
}

void TWinControl::InsertControl(TControl* control) {
    controls_.push_back(control);
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
        tabList_.push_back(windowed);
    }
}

void TWinControl::RemoveControl(TControl* control) {
    std::erase(controls_, control);
    std::erase(tabList_, control);
}

int TWinControl::TabOrder() const {
    if (Parent() == nullptr) {
        return -1;
    }
    const auto& list = Parent()->tabList_;
    // A control missing from the list gets the list's size.
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order) {
    if (Parent() == nullptr) {
        return;
    }
    auto& list = Parent()->tabList_;
    std::erase(list, this);
    // The control is taken out first, then placed: an order of -3 goes first, and 9 among two
    // other controls goes last, at 2.
    const auto place = std::clamp<size_t>(static_cast<size_t>(std::max(order, 0)), 0, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), this);
}

bool TWinControl::CanFocus() const noexcept {
    if (!Focusable()) {
        return false;
    }
    // One hidden or disabled ancestor, the form included, stops the focus.
    for (const TControl* control = this; control != nullptr; control = control->Parent()) {
        if (!control->Visible() || !control->Enabled()) {
            return false;
        }
    }
    return true;
}

bool TWinControl::Focused() const noexcept {
    return Peer().Focused();
}

void TWinControl::SetFocus(bool byKeyboard) {
    Peer().SetFocus(byKeyboard);
}

void TWinControl::SetProperty(std::string_view name, const TValue& value) {
    static constexpr TProperty<TWinControl> kProperties[] = {
        {"TabOrder", Write<&TWinControl::SetTabOrder>},
        {"TabStop", Write<&TWinControl::SetTabStop>},
    };
    if (!WriteProperty(kProperties, *this, name, value)) {
        TControl::SetProperty(name, value);
    }
}

} // namespace vcl
