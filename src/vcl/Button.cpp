/*
 * Passes a button's default flag to its native peer and, after OnClick, hands a non-zero modal
 * result to the form the button is on. Properties it does not name go on to TWinControl.
 */
#include "vcl/Button.h"

#include "vcl/Backend.h"
#include "vcl/Form.h"
#include "vcl/Properties.h"

#include <utility>

namespace vcl {

TButton::TButton(TComponent* AOwner) : TButton(AOwner, backend::CreatePeer(*this)) {}

TButton::TButton(TComponent* AOwner, std::unique_ptr<TButtonPeer> peer)
    : TWinControl(AOwner, std::move(peer)) {}

void TButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    static_cast<TButtonPeer&>(Peer()).SetDefault(isDefault);
}

void TButton::Click() {
    TControl::Click();
    // A result of 0 sets nothing, and a button on no form drops its result.
    if (modalResult_ != 0) {
        if (TForm* form = Form()) {
            form->SetModalResult(modalResult_);
        }
    }
}

void TButton::SetProperty(std::string_view name, const TValue& value) {
    static constexpr TProperty<TButton> kProperties[] = {
        {"Default", Write<&TButton::SetDefault>},
        {"Cancel", Write<&TButton::SetCancel>},
        {"ModalResult", Write<&TButton::SetModalResult>},
    };
    if (!WriteProperty(kProperties, *this, name, value)) {
        TWinControl::SetProperty(name, value);
    }
}

} // namespace vcl
