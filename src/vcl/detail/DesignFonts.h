#pragma once

// The forms are designed in "MS Sans Serif" and "Tahoma". Where the desktop
// does not have them, the metric-compatible faces from the build's font
// directory (Debian's fonts-wine) are loaded for this process alone.

namespace vcl::detail {

void LoadDesignFonts();

} // namespace vcl::detail
