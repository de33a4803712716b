#pragma once

// A control that is a window of its own: it can hold other controls, take the
// keyboard focus and has a place in its parent's tab order.

#include "vcl/Control.h"

#include <vector>

namespace vcl {

class TWinControl : public TControl {
public:
    ~TWinControl() override;

    // The controls placed on this one, in creation order.
    const std::vector<TControl*>& Controls() const noexcept { return controls_; }
    // The windowed controls placed on this one, in tab order.
    const std::vector<TWinControl*>& TabList() const noexcept { return tabList_; }

    int TabOrder() const;
    void SetTabOrder(int order);
    virtual bool TabStop() const noexcept { return tabStop_; }
    virtual void SetTabStop(bool tabStop) { tabStop_ = tabStop; }

    // Whether the kind of control takes the keyboard focus at all.
    virtual bool Focusable() const noexcept { return true; }
    // Whether the control wants the arrow keys for itself (an edit moves its
    // caret) rather than letting the form move the focus.
    virtual bool WantsArrows() const noexcept { return false; }
    // The control and every parent up to its form are visible and enabled.
    bool CanFocus() const noexcept;
    bool Focused() const noexcept;
    // Gives the control the focus as the keyboard does (an edit selects its
    // text), or as a mouse click does.
    void SetFocus(bool byKeyboard = true);

    // Whether the controls on this one are announced by its caption (a group
    // box's edit), for assistive technology.
    virtual bool NamesItsControls() const noexcept { return false; }

    // Told when the pointer came over a control on this one, or left it.
    virtual void ControlMouseEnter(TControl* /*control*/) {}
    virtual void ControlMouseLeave(TControl* /*control*/) {}

    bool IsWindowed() const noexcept override { return true; }
    void SetProperty(std::string_view name, const TValue& value) override;

protected:
    TWinControl(TComponent* AOwner, std::unique_ptr<TControlPeer> peer);

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    bool tabStop_ = true;
};

} // namespace vcl
