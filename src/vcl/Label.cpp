#include "vcl/Label.h"

#include "vcl/detail/ControlWidget.h"
#include "vcl/detail/PaintText.h"
#include "vcl/detail/QtAccessibility.h"
#include "vcl/detail/QtText.h"

#include <QFontMetrics>
#include <QMouseEvent>

namespace vcl {

namespace {

class LabelWidget : public detail::ControlWidget<QWidget> {
public:
    using ControlWidget::ControlWidget;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        const TLabel* label = As<TLabel>();
        detail::PaintText(*this, label != nullptr ? label->Caption() : std::string_view{},
                          Qt::TextSingleLine);
    }

    // A click is a press and a release of the left button over the label; the
    // second press of a double click does not start another one.
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
    }
    void mouseDoubleClickEvent(QMouseEvent* /*event*/) override { pressed_ = false; }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        pressed_ = false;
        if (TControl* label = Control(); click && label != nullptr) {
            detail::Guarded([label] { label->Click(); });
        }
    }

    void changeEvent(QEvent* event) override {
        ControlWidget::changeEvent(event);
        if (auto* label = As<TLabel>(); label != nullptr && event->type() == QEvent::FontChange) {
            label->AdjustBounds();
        }
    }

private:
    bool pressed_ = false;
};

} // namespace

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, std::make_unique<LabelWidget>(*this)) {
    Widget()->setAutoFillBackground(false);
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustBounds();
}

void TLabel::AdjustBounds() {
    if (!autoSize_ || Loading()) {
        return;
    }
    const QFontMetrics metrics(Widget()->font());
    const QString text = Caption().empty() ? QStringLiteral(" ") : detail::ToQt(Caption());
    SetBounds({Left(), Top(), metrics.horizontalAdvance(text), metrics.height()});
}

void TLabel::SetProperty(std::string_view name, const TValue& value) {
    if (name == "AutoSize") {
        SetAutoSize(ValueAs<bool>(value, name));
    } else if (name == "AccessibleRole") {
        SetAccessibleRole(static_cast<TAccessibleRole>(ValueAs<int>(value, name)));
    } else {
        TControl::SetProperty(name, value);
    }
}

void TLabel::Loaded() {
    AdjustBounds();
}

void TLabel::CaptionChanged() {
    AdjustBounds();
    Widget()->update();
    detail::AccessibleNameChanged(*Widget());
}

} // namespace vcl
