#include "vcl/Button.h"

#include "vcl/Form.h"
#include "vcl/qt/ButtonWidget.h"
#include "vcl/qt/QtText.h"

namespace vcl {

namespace detail {

ButtonWidget::ButtonWidget(TButton& button) : ControlWidget(button) {
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        if (TControl* control = Control()) {
            Guarded([control] { control->Click(); });
        }
    });
}

} // namespace detail

TButton::TButton(TComponent* AOwner)
    : TButton(AOwner, std::make_unique<detail::ButtonWidget>(*this)) {}

TButton::TButton(TComponent* AOwner, std::unique_ptr<QWidget> widget)
    : TWinControl(AOwner, std::move(widget)) {}

void TButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    // Only the look: the form presses its default button on Enter.
    static_cast<QPushButton*>(Widget())->setDefault(isDefault);
}

void TButton::Click() {
    TControl::Click();
    if (modalResult_ != 0) {
        if (TForm* form = Form()) {
            form->SetModalResult(modalResult_);
        }
    }
}

void TButton::CaptionChanged() {
    static_cast<QPushButton*>(Widget())->setText(detail::ToQt(Caption()));
}

void TButton::SetProperty(std::string_view name, const TValue& value) {
    if (name == "Default") {
        SetDefault(ValueAs<bool>(value, name));
    } else if (name == "Cancel") {
        SetCancel(ValueAs<bool>(value, name));
    } else if (name == "ModalResult") {
        SetModalResult(ValueAs<int>(value, name));
    } else {
        TWinControl::SetProperty(name, value);
    }
}

} // namespace vcl
