/*
 * Keeps a radio button's checked state, shows it on the native peer, and keeps exclusion among the
 * radio buttons with the same parent. SetChecked is the one path for every change, whether from
 * clicks or from layout values. Checking a button unchecks each sibling through the sibling's own
 * SetChecked, so the siblings' OnChange handlers run before this button's.
 */
#include "vcl/RadioButton.h"

#include "vcl/Backend.h"
#include "vcl/Properties.h"

namespace vcl {

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner, backend::CreatePeer(*this)) {}

void TRadioButton::SetChecked(bool checked) {
    // Returning on an unchanged state ends the walk: an already unchecked sibling does nothing,
    // and clicking the checked button raises no Change.
    if (checked == checked_) {
        return;
    }
    checked_ = checked;
    static_cast<TRadioButtonPeer&>(Peer()).SetChecked(checked);
    // Exclusion goes by parent.
    if (checked) {
        UncheckSiblings();
    }
    if (!Loading()) {
        Change();
    }
}

void TRadioButton::Change() {
    if (OnChange) {
        OnChange(this);
    }
}

void TRadioButton::Click() {
    SetChecked(true); // only a sibling's check unchecks it
    TWinControl::Click();
}

bool TRadioButton::TakesClickAt(TPoint at) const noexcept {
    return at.X >= 0 && at.Y >= 0 && at.X < Width() && at.Y < Height();
}

void TRadioButton::UncheckSiblings() {
    if (Parent() == nullptr) {
        return;
    }
    for (TControl* sibling : Parent()->Controls()) {
        if (auto* radio = dynamic_cast<TRadioButton*>(sibling); radio != nullptr && radio != this) {
            radio->SetChecked(false);
        }
    }
}

void TRadioButton::SetProperty(std::string_view name, const TValue& value) {
    static constexpr TProperty<TRadioButton> kProperties[] = {
        {"Checked", Write<&TRadioButton::SetChecked>},
        {"OnChange", WriteEvent<&TRadioButton::OnChange>},
    };
    if (!WriteProperty(kProperties, *this, name, value)) {
        TWinControl::SetProperty(name, value);
    }
}

} // namespace vcl
