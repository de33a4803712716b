#pragma once

// An option button with its caption at its right. Checking it unchecks the
// other radio buttons with the same parent, and no others; clicking the
// checked one changes nothing. Only the checked button is a tab stop.
// OnChange follows each change of the checked state, whatever made it (a
// click, an arrow key, the program, a sibling checked), once the group is
// settled, but never while the form is being built.

#include "vcl/WinControl.h"

namespace vcl {

class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* AOwner);

    bool Checked() const noexcept { return checked_; }
    void SetChecked(bool checked);
    // A click, Space or the platform's toggle checks the button.
    void Click() override;
    // The pointer's clicks count anywhere in its bounds, beside its caption's
    // text too, not only on its mark and its text (`at` on its own area).
    bool TakesClickAt(TPoint at) const noexcept;

    // Called after each change of the checked state.
    virtual void Change();
    TNotifyEvent OnChange;

    bool TabStop() const noexcept override { return Checked(); }
    // Said by the toolkit: the platform's own button would call a button that
    // groups by parent a check box.
    TAccessibleRole AccessibleRole() const noexcept override { return arRadioButton; }
    void SetProperty(std::string_view name, const TValue& value) override;

private:
    void UncheckSiblings();

    bool checked_ = false;
};

} // namespace vcl
