#pragma once

// Colours and fonts of the forms in Qt's terms.

#include "vcl/Graphics.h"

#include <QColor>
#include <QFont>

namespace vcl::detail {

// A system colour comes from the application's palette.
QColor ToQt(TColor color);
QFont ToQt(const TFont& font);

} // namespace vcl::detail
