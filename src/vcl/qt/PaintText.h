#pragma once

// How labels and static texts paint: their own background in the window
// colour, then the caption in the window-text colour, greyed when disabled;
// struck twice in a bold that Qt does not embolden (StruckBold).

#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/DesignFonts.h"
#include "vcl/qt/QtText.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <string_view>

namespace vcl::qt {

inline void PaintText(QWidget& widget, std::string_view text, int flags) {
    QPainter painter(&widget);
    const QPalette& palette = widget.palette();
    painter.fillRect(widget.rect(), palette.color(QPalette::Window));
    painter.setPen(palette.color(widget.isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::WindowText));
    const QString shown = ToQt(text);
    painter.drawText(widget.rect(), Qt::AlignLeft | Qt::AlignTop | flags, shown);
    if (StruckBold(widget.font())) {
        painter.drawText(widget.rect().translated(1, 0), Qt::AlignLeft | Qt::AlignTop | flags,
                         shown);
    }
}

// The widget of a text control (TLabel, TStaticText): it paints the caption
// with `Flags` and tells the control when its font changes, so that it fits
// itself to it again.
template <int Flags> class TextWidget : public ControlWidget<QWidget> {
public:
    TextWidget(TControl& control, QWidget* parent) : ControlWidget(control, parent) {
        setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        const TControl* control = Control();
        PaintText(*this, control != nullptr ? control->Caption() : std::string_view{}, Flags);
    }

    void changeEvent(QEvent* event) override {
        ControlWidget::changeEvent(event);
        if (TControl* control = Control();
            control != nullptr && event->type() == QEvent::FontChange) {
            detail::Guarded([control] { control->ShownFontChanged(); });
        }
    }
};

} // namespace vcl::qt
