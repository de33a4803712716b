#pragma once

// How labels and static texts paint: their own background in the window
// colour, then the caption in the window-text colour, greyed when disabled.

#include "vcl/detail/QtText.h"

#include <QPainter>
#include <QWidget>

#include <string_view>

namespace vcl::detail {

inline void PaintText(QWidget& widget, std::string_view text, int flags) {
    QPainter painter(&widget);
    const QPalette& palette = widget.palette();
    painter.fillRect(widget.rect(), palette.color(QPalette::Window));
    painter.setPen(palette.color(widget.isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::WindowText));
    painter.drawText(widget.rect(), Qt::AlignLeft | Qt::AlignTop | flags, ToQt(text));
}

} // namespace vcl::detail
