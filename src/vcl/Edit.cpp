#include "vcl/Edit.h"

#include "vcl/Backend.h"

namespace vcl {

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner, backend::CreatePeer(*this)) {
    SetColor(clWindow);
}

std::string TEdit::Text() const {
    return EditPeer().Text();
}

void TEdit::SetText(const std::string& text) {
    EditPeer().SetText(text);
}

void TEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    EditPeer().SetReadOnly(readOnly);
}

void TEdit::Change() {
    if (OnChange) {
        OnChange(this);
    }
}

void TEdit::TextChanged() {
    if (!Loading()) {
        Change();
    }
}

void TEdit::Loaded() {
    if (const TWinControl* parent = Parent(); parent != nullptr && parent->NamesItsControls()) {
        Peer().SetAccessibleName(parent->Caption());
    }
}

void TEdit::SetProperty(std::string_view name, const TValue& value) {
    if (name == "Text") {
        SetText(ValueAs<std::string>(value, name));
    } else if (name == "ReadOnly") {
        SetReadOnly(ValueAs<bool>(value, name));
    } else if (name == "OnChange") {
        OnChange = ValueAs<TNotifyEvent>(value, name);
    } else {
        TWinControl::SetProperty(name, value);
    }
}

} // namespace vcl
