#pragma once

// The forms are designed in "MS Sans Serif" and "Tahoma". Where the desktop
// does not have them, the metric-compatible faces from the build's font
// directory (Debian's fonts-wine) are loaded for this process alone.

class QFont;

namespace vcl::qt {

void LoadDesignFonts();

// The font as a device of the given pixel ratio draws it. A bitmap design
// face is kept only where Qt draws one of its strikes at the size asked for,
// and elsewhere gives way to a scalable face of the same height and nearly
// the same widths, so that every text stays crisp and fits its control; so
// does a face whose bold is bold in its strikes only, in bold. At ratio 1,
// each face is smoothed at the sizes its 'gasp' table asks for only
// (GaspSmoothsAt), and a strike drawn plain keeps its own glyph widths.
QFont ForDevice(QFont font, double devicePixelRatio);

// Whether the font asks for bold from a bitmap face that has no bold of its
// own, such as "MS Sans Serif": Qt emboldens outlines only, and draws such a
// font regular. A text in it is struck twice, the second time one pixel to
// the right, into a pixel more per character (ForDevice spaces the letters
// so), as Windows emboldens these faces.
bool StruckBold(const QFont& font);

// The font a text is measured in: a struck-bold font measures as its regular
// weight, which Qt draws it in, so that a fit made before the text shows (an
// empty caption's one space) makes no face that nothing draws with.
QFont MeasuringFont(const QFont& font);

} // namespace vcl::qt
