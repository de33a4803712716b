/*
 * Forwards an edit's text and read-only state to its native peer. It runs OnChange for each change
 * the peer reports, except while the form is loading. Once the form is built, it names the edit
 * for assistive technology.
 */
#include "vcl/Edit.h"

#include "vcl/Backend.h"
#include "vcl/Properties.h"

namespace vcl {

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner, backend::CreatePeer(*this)) {
    // An edit's background is the window colour, not the button face that controls start with.
    SetColor(clWindow);
}

std::string TEdit::Text() const {
    return EditPeer().Text();
}

void TEdit::SetText(const std::string& text) {
    EditPeer().SetText(text);
    EditPeer().ShowFromStart();
}

void TEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    EditPeer().SetReadOnly(readOnly);
}

void TEdit::PasteText(std::string_view text) {
    if (readOnly_) {
        return;
    }
    // With no line break, find_first_of gives npos and substr keeps the whole text. A text that
    // starts with a break pastes nothing.
    EditPeer().ReplaceSelection(text.substr(0, text.find_first_of("\r\n")));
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

std::string TEdit::AccessibleName() const {
    const TWinControl* parent = Parent();
    return parent != nullptr && parent->NamesItsControls() ? parent->Caption() : std::string();
}

void TEdit::Loaded() {
    if (const std::string name = AccessibleName(); !name.empty()) {
        Peer().SetAccessibleName(name);
    }
}

void TEdit::SetProperty(std::string_view name, const TValue& value) {
    static constexpr TProperty<TEdit> kProperties[] = {
        {"Text", Write<&TEdit::SetText>},
        {"ReadOnly", Write<&TEdit::SetReadOnly>},
        {"OnChange", WriteEvent<&TEdit::OnChange>},
    };
    if (!WriteProperty(kProperties, *this, name, value)) {
        TWinControl::SetProperty(name, value);
    }
}

} // namespace vcl
