/*
 * Turns the toolkit's colours and fonts into Qt's. A plain colour unpacks from its low three
 * bytes, a system colour is looked up in a palette, and a font takes its name, pixel height and
 * style bits. The per-widget overload then scales the font for the widget's pixel ratio.
 */
#include "vcl/qt/QtGraphics.h"

#include "vcl/Graphics.h"
#include "vcl/qt/DesignFonts.h"
#include "vcl/qt/QtText.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace vcl::qt {

QColor ToQt(TColor color) {
    return ToQt(color, QApplication::palette());
}

QColor ToQt(TColor color, const QPalette& palette) {
    // A colour counts as a system colour only when every clSystemColor bit is set; otherwise red
    // comes from bits 16 to 23, green from 8 to 15 and blue from 0 to 7.
    if ((color & clSystemColor) != clSystemColor) {
        return QColor::fromRgb((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
    }
    switch (color) {
    case clWindowText:
        return palette.color(QPalette::WindowText);
    case clWindow:
        return palette.color(QPalette::Base);
    case clBtnShadow:
        return palette.color(QPalette::Dark);
    case clBtnHighlight:
        return palette.color(QPalette::Light);
    case clBtnText:
        return palette.color(QPalette::ButtonText);
    // Any other system colour takes the palette's button colour.
    default:
        return palette.color(QPalette::Button);
    }
}

QFont ToQt(const TFont& font) {
    QFont qt(ToQt(font.Name));
    // The height is taken as pixels, not points.
    qt.setPixelSize(font.Height);
    qt.setBold((font.Style & fsBold) != 0);
    qt.setItalic((font.Style & fsItalic) != 0);
    qt.setUnderline((font.Style & fsUnderline) != 0);
    qt.setStrikeOut((font.Style & fsStrikeOut) != 0);
    return qt;
}

QFont ToQt(const TFont& font, const QWidget& device) {
    return ForDevice(ToQt(font), device.devicePixelRatioF());
}

} // namespace vcl::qt
