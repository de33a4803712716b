#include "vcl/StaticText.h"

#include "vcl/detail/ControlWidget.h"
#include "vcl/detail/PaintText.h"
#include "vcl/detail/QtAccessibility.h"
#include "vcl/detail/QtText.h"

#include <QFontMetrics>

namespace vcl {

namespace {

class StaticTextWidget : public detail::ControlWidget<QWidget> {
public:
    using ControlWidget::ControlWidget;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        const auto* text = As<TStaticText>();
        detail::PaintText(*this, text != nullptr ? text->Caption() : std::string_view{},
                          Qt::TextWordWrap);
    }

    void changeEvent(QEvent* event) override {
        ControlWidget::changeEvent(event);
        if (auto* text = As<TStaticText>();
            text != nullptr && event->type() == QEvent::FontChange) {
            text->AdjustBounds();
        }
    }
};

} // namespace

TStaticText::TStaticText(TComponent* AOwner)
    : TWinControl(AOwner, std::make_unique<StaticTextWidget>(*this)) {
    Widget()->setFocusPolicy(Qt::NoFocus);
    Widget()->setAutoFillBackground(false);
    SetTabStop(false);
}

void TStaticText::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustBounds();
}

void TStaticText::AdjustBounds() {
    if (!autoSize_ || Loading()) {
        return;
    }
    const QFontMetrics metrics(Widget()->font());
    const QSize size = metrics.size(Qt::TextSingleLine, detail::ToQt(Caption()));
    SetBounds({Left(), Top(), size.width(), metrics.height()});
}

void TStaticText::SetProperty(std::string_view name, const TValue& value) {
    if (name == "AutoSize") {
        SetAutoSize(ValueAs<bool>(value, name));
    } else {
        TWinControl::SetProperty(name, value);
    }
}

void TStaticText::Loaded() {
    AdjustBounds();
}

void TStaticText::CaptionChanged() {
    AdjustBounds();
    Widget()->update();
    detail::AccessibleNameChanged(*Widget());
}

} // namespace vcl
