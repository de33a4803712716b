#pragma once

// Static text on one line, left aligned, painting its own background. It
// sizes itself to its text and keeps its left edge.

#include "vcl/TextControl.h"

namespace vcl {

class TLabel : public TTextControl<TControl> {
public:
    explicit TLabel(TComponent* AOwner);

    // A label reads as its caption; a stored layout can make it a notice
    // that is announced when it appears ("AccessibleRole", arNotification).
    TAccessibleRole AccessibleRole() const noexcept override { return accessibleRole_; }
    void SetAccessibleRole(TAccessibleRole role) noexcept { accessibleRole_ = role; }

    // A click is a press and a release of the left button over the label;
    // the second press of a double click does not start another one.
    void MouseDown(TMouseButton button, TPoint at, bool doubleClick) override;
    void MouseUp(TMouseButton button, TPoint at) override;

    void SetProperty(std::string_view name, const TValue& value) override;

private:
    TAccessibleRole accessibleRole_ = arLabel;
    bool pressed_ = false;
};

} // namespace vcl
