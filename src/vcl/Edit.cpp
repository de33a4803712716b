#include "vcl/Edit.h"

#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/QtGraphics.h"
#include "vcl/qt/QtText.h"

#include <QLineEdit>

#include <limits>

namespace vcl {

namespace {

using EditWidget = detail::ControlWidget<QLineEdit>;

QLineEdit& LineEdit(const TEdit& edit) {
    return *static_cast<QLineEdit*>(edit.Widget());
}

} // namespace

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner, std::make_unique<EditWidget>(*this)) {
    auto& edit = LineEdit(*this);
    // No limit on the length of the text: Qt's default cuts it at 32767.
    edit.setMaxLength(std::numeric_limits<int>::max());
    SetColor(clWindow);
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, detail::ToQt(clWindow));
    edit.setPalette(palette);
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, [this] {
        if (!Loading()) {
            detail::Guarded([this] { Change(); });
        }
    });
}

std::string TEdit::Text() const {
    return detail::FromQt(LineEdit(*this).text());
}

void TEdit::SetText(const std::string& text) {
    LineEdit(*this).setText(detail::ToQt(text));
}

void TEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    LineEdit(*this).setReadOnly(readOnly);
}

void TEdit::Change() {
    if (OnChange) {
        OnChange(this);
    }
}

void TEdit::Loaded() {
    if (const TWinControl* parent = Parent();
        parent != nullptr && parent->NamesItsControls() && Widget()->accessibleName().isEmpty()) {
        Widget()->setAccessibleName(detail::ToQt(parent->Caption()));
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
