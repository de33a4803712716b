#include "vcl/Bevel.h"

#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/QtGraphics.h"

#include <QPainter>

namespace vcl {

namespace {

class BevelWidget : public detail::ControlWidget<QWidget> {
public:
    using ControlWidget::ControlWidget;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        const auto* bevel = As<TBevel>();
        if (bevel == nullptr) {
            return;
        }
        QPainter painter(this);
        const bool lowered = bevel->Style() == bsLowered;
        const QColor shadow = detail::ToQt(clBtnShadow);
        const QColor highlight = detail::ToQt(clBtnHighlight);
        const QColor first = lowered ? highlight : shadow;
        const QColor second = lowered ? shadow : highlight;
        const int right = width() - 1;
        const int bottom = height() - 1;
        if (bevel->Shape() == bsFrame) {
            // Etched: the outline from (1, 1) to the far corner, then the other
            // colour's outline from (0, 0) to one pixel short of it.
            painter.setPen(first);
            painter.drawRect(QRect(QPoint(1, 1), QPoint(right, bottom)).adjusted(0, 0, -1, -1));
            painter.setPen(second);
            painter.drawRect(
                QRect(QPoint(0, 0), QPoint(right - 1, bottom - 1)).adjusted(0, 0, -1, -1));
        } else {
            painter.setPen(second);
            painter.drawLine(0, 0, right, 0);
            painter.drawLine(0, 0, 0, bottom);
            painter.setPen(first);
            painter.drawLine(right, 0, right, bottom);
            painter.drawLine(0, bottom, right, bottom);
        }
    }
};

} // namespace

TBevel::TBevel(TComponent* AOwner) : TControl(AOwner, std::make_unique<BevelWidget>(*this)) {
    Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::SetShape(TBevelShape shape) {
    shape_ = shape;
    Widget()->update();
}

void TBevel::SetStyle(TBevelStyle style) {
    style_ = style;
    Widget()->update();
}

void TBevel::SetProperty(std::string_view name, const TValue& value) {
    if (name == "Shape") {
        SetShape(static_cast<TBevelShape>(ValueAs<int>(value, name)));
    } else if (name == "Style") {
        SetStyle(static_cast<TBevelStyle>(ValueAs<int>(value, name)));
    } else {
        TControl::SetProperty(name, value);
    }
}

} // namespace vcl
