#pragma once

// Colours and fonts of the forms in Qt's terms.

#include "vcl/Graphics.h"

#include <QColor>
#include <QFont>

class QWidget;

namespace vcl::qt {

// A system colour comes from the application's palette.
QColor ToQt(TColor color);
QFont ToQt(const TFont& font);
// The font as the widget's screen draws it (ForDevice).
QFont ToQt(const TFont& font, const QWidget& device);

} // namespace vcl::qt
