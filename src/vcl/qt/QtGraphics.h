#pragma once

// Colours and fonts of the forms in Qt's terms.

#include "vcl/Graphics.h"

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace vcl::qt {

// A system colour comes from the application's palette.
QColor ToQt(TColor color);
// A system colour as `palette` has it, in its present colour group.
QColor ToQt(TColor color, const QPalette& palette);
QFont ToQt(const TFont& font);
// The font as the widget's screen draws it (ForDevice).
QFont ToQt(const TFont& font, const QWidget& device);

} // namespace vcl::qt
