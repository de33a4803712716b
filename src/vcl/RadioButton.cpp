#include "vcl/RadioButton.h"

#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/QtText.h"

#include <QRadioButton>

namespace vcl {

namespace {

class RadioWidget : public detail::ControlWidget<QRadioButton> {
public:
    using ControlWidget::ControlWidget;

protected:
    // A click checks the button; only a sibling's check unchecks it.
    void nextCheckState() override {
        if (!isChecked()) {
            setChecked(true);
        }
    }
};

QRadioButton& Button(const TRadioButton& radio) {
    return *static_cast<QRadioButton*>(radio.Widget());
}

} // namespace

TRadioButton::TRadioButton(TComponent* AOwner)
    : TWinControl(AOwner, std::make_unique<RadioWidget>(*this)) {
    auto& button = Button(*this);
    // Exclusion goes by parent, which Qt's own grouping does not know.
    button.setAutoExclusive(false);
    QObject::connect(&button, &QRadioButton::toggled, &button, [this](bool checked) {
        if (checked) {
            UncheckSiblings();
        }
    });
}

bool TRadioButton::Checked() const noexcept {
    return Button(*this).isChecked();
}

void TRadioButton::SetChecked(bool checked) {
    Button(*this).setChecked(checked);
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

void TRadioButton::CaptionChanged() {
    Button(*this).setText(detail::ToQt(Caption()));
}

void TRadioButton::SetProperty(std::string_view name, const TValue& value) {
    if (name == "Checked") {
        SetChecked(ValueAs<bool>(value, name));
    } else {
        TWinControl::SetProperty(name, value);
    }
}

} // namespace vcl
