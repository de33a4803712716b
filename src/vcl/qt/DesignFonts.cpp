#include "vcl/qt/DesignFonts.h"

#include "vcl/qt/GaspTable.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

#ifndef PALIWEX_FONT_DIR
#define PALIWEX_FONT_DIR "/usr/share/wine/fonts"
#endif

namespace vcl::qt {

namespace {

struct Face {
    const char* family;
    const char* files[2];
    const char* substitute; // a Debian face of similar size and width
    // For a face that Qt cannot draw as designed at a device pixel ratio
    // other than 1 (in all its weights, or in bold only): the scalable face
    // drawn there instead, and its pixel size per pixel of the design face's.
    const char* scaledSubstitute;
    double scaledSize;
    bool scaledInBoldOnly;
};

// Qt 6.4 registers a bitmap-only face at its first strike alone: the 13 px
// cell of "MS Sans Serif", which the forms' 11 px asks for at ratio 1; its
// larger strikes cannot be asked for. Roboto at 10 px has the same cell
// (10 + 3 = 13 px, so no form rescales), room in it for every accent and
// descender, and captions 0.95 times as wide on average (1.08 at most), so
// each still fits its control.
// fonts-wine's Tahoma Bold is bold in its bitmap strikes only: its outlines,
// which Qt draws at other ratios, are hardly heavier than the regular face's
// but as wide as the strikes, so a bold text came out thin and spaced out.
// Roboto Bold at the same size has Tahoma's x-height and captions 0.85 times
// as wide.
constexpr Face kFaces[] = {
    {"MS Sans Serif",
     {"ms_sans_serif.ttf", nullptr},
     "Liberation Sans",
     "Roboto",
     10.0 / 11,
     false},
    {"Tahoma", {"tahoma.ttf", "tahomabd.ttf"}, "DejaVu Sans Condensed", "Roboto", 1, true},
};

// What the font database tells of the face that shows a font. Each look-up
// lists the family's styles, which costs more than the rest together: one
// look-up per font asked about.
struct FaceFacts {
    // Qt has no outlines of it: only its strikes draw.
    bool bitmapsOnly = false;
    // The font asks for bold from a face of bitmaps with no bold of its own.
    bool struckBold = false;
};

FaceFacts FactsOf(const QFont& font) {
    // The family that shows the font: its own when it is loaded or
    // installed, known without making a face; else the one Qt matches it
    // with.
    QString family = font.family();
    QStringList styles = QFontDatabase::styles(family);
    if (styles.isEmpty()) {
        family = QFontInfo(font).family();
        styles = QFontDatabase::styles(family);
    }
    FaceFacts facts;
    facts.bitmapsOnly = !QFontDatabase::isSmoothlyScalable(family);
    facts.struckBold = font.bold() && facts.bitmapsOnly &&
                       std::none_of(styles.begin(), styles.end(), [&family](const QString& style) {
                           return QFontDatabase::weight(family, style) >= QFont::Bold;
                       });
    return facts;
}

} // namespace

void LoadDesignFonts() {
    // The files first, as they come: only a face none of whose files loads is
    // looked up among the installed ones, since listing those costs more at
    // start-up than loading the faces (and hasFamily, which also resolves
    // aliases through fontconfig, more again).
    const QString directory = QStringLiteral(PALIWEX_FONT_DIR "/");
    QStringList installed;
    for (const Face& face : kFaces) {
        bool loaded = false;
        for (const char* file : face.files) {
            loaded =
                (file != nullptr && QFontDatabase::addApplicationFont(directory + file) >= 0) ||
                loaded;
        }
        if (loaded) {
            continue;
        }
        if (installed.isEmpty()) {
            installed = QFontDatabase::families();
        }
        if (!installed.contains(QLatin1String(face.family), Qt::CaseInsensitive)) {
            QFont::insertSubstitution(face.family, face.substitute);
        }
    }
}

QFont ForDevice(QFont font, double devicePixelRatio) {
    if (devicePixelRatio != 1.0) {
        for (const Face& face : kFaces) {
            if (face.scaledSubstitute != nullptr && (font.bold() || !face.scaledInBoldOnly) &&
                font.family().compare(QLatin1String(face.family), Qt::CaseInsensitive) == 0) {
                font.setFamily(QLatin1String(face.scaledSubstitute));
                font.setPixelSize(
                    static_cast<int>(std::lround(font.pixelSize() * face.scaledSize)));
            }
        }
    }
    const FaceFacts facts = FactsOf(font);
    if (facts.struckBold) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    }
    // At ratio 1, smoothed or not as the face's own gasp asks at its size.
    // Smoothed, Qt draws a face's outlines; plain, its bitmap strike of that
    // size where it has one: Tahoma Bold's outlines are hardly heavier than
    // the regular face's, its strikes are truly bold. At other ratios Qt
    // draws the glyphs through a scale and takes no strike: plain, Tahoma's
    // outlines came out thin and unevenly spaced at 125 %, so they stay
    // smooth.
    // A strike's glyphs are laid out at the strike's own whole-pixel widths
    // only with full hinting: otherwise Qt spaces them by the outlines'
    // fractional widths, and rounds each glyph's place on its own ("http:/ /"
    // where the strike's slashes touch).
    // A face of bitmaps alone draws its strikes either way: nothing to read.
    // Otherwise the table is read through the plain font, which the design
    // faces get at their sizes, so that Qt makes no smoothed face that
    // nothing draws with.
    if (devicePixelRatio != 1.0 || facts.bitmapsOnly) {
        return font;
    }
    QFont plain = font;
    plain.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(font.styleStrategy() | QFont::NoAntialias));
    plain.setHintingPreference(QFont::PreferFullHinting);
    const int ppem = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(plain).pixelSize();
    return GaspSmoothsAt(QRawFont::fromFont(plain).fontTable("gasp"), ppem) ? font : plain;
}

bool StruckBold(const QFont& font) {
    return font.bold() && FactsOf(font).struckBold;
}

QFont MeasuringFont(const QFont& font) {
    if (!StruckBold(font)) {
        return font;
    }
    QFont regular = font;
    regular.setBold(false);
    return regular;
}

} // namespace vcl::qt
