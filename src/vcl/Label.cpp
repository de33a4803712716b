#include "vcl/Label.h"

#include "vcl/qt/PaintText.h"

#include <QMouseEvent>

namespace vcl {

namespace {

class LabelWidget : public detail::TextWidget<TLabel, Qt::TextSingleLine> {
public:
    using TextWidget::TextWidget;

protected:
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

private:
    bool pressed_ = false;
};

} // namespace

TLabel::TLabel(TComponent* AOwner) : TTextControl(AOwner, std::make_unique<LabelWidget>(*this)) {
    Widget()->setAutoFillBackground(false);
}

void TLabel::SetProperty(std::string_view name, const TValue& value) {
    if (name == "AccessibleRole") {
        SetAccessibleRole(static_cast<TAccessibleRole>(ValueAs<int>(value, name)));
    } else {
        TTextControl::SetProperty(name, value);
    }
}

} // namespace vcl
