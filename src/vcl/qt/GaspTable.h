#pragma once

// A face's 'gasp' table: how the face asks to be rasterised at each size, as
// ranges of (largest pixels per em, behaviour flags) in ascending order, the
// last ending at 0xFFFF. Windows honours it; Qt and FreeType smooth every size
// alike.

#include <QByteArrayView>

namespace vcl::qt {

// Whether the table (the raw bytes of the face's 'gasp') asks for smoothed,
// grey glyphs at `ppem` pixels per em: its range for that size has the grey
// or the symmetric-smoothing flag. Tahoma's {8: 0, 16: grid-fit, 0xFFFF:
// grid-fit + grey} gives false for 8 to 16 and true from 17 on. No table, or
// one shorter than its own count of ranges says, asks for nothing: true, as
// the platform draws.
bool GaspSmoothsAt(QByteArrayView gasp, int ppem);

} // namespace vcl::qt
