#include "vcl/web/WebStyle.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace vcl::web {

namespace {

struct TSystemColor {
    TColor Color;
    TColor Rgb;
};

// The classic desktop palette.
constexpr TSystemColor kSystemColors[] = {
    {clWindowText, 0x000000}, {clBtnFace, 0xD4D0C8},      {clWindow, 0xFFFFFF},
    {clBtnShadow, 0x808080},  {clBtnHighlight, 0xFFFFFF}, {clBtnText, 0x000000},
};

struct TFaceRule {
    std::string_view Design;
    bool InBold;
    const char* Family; // paliwex.css
    double Size;        // pixels per pixel of the design face's
};

// A browser draws no bitmap face: "MS Sans Serif" is drawn in Roboto at a
// size with the same 13 px line (10 + 3 at 11 px), Tahoma in Tahoma, and its
// bold in Roboto Bold: Tahoma Bold's outlines are hardly heavier than the
// regular face's (its strikes, which a browser does not draw, are the bold).
constexpr TFaceRule kFaces[] = {
    {"MS Sans Serif", false, "Paliwex Roboto", 10.0 / 11},
    {"MS Sans Serif", true, "Paliwex Roboto", 10.0 / 11},
    {"Tahoma", false, "Paliwex Tahoma", 1},
    {"Tahoma", true, "Paliwex Roboto", 1},
};

} // namespace

std::string CssColor(TColor color) {
    TColor rgb = color & 0xFFFFFF;
    if ((color & clSystemColor) == clSystemColor) {
        rgb = 0xD4D0C8;
        for (const TSystemColor& system : kSystemColors) {
            if (system.Color == color) {
                rgb = system.Rgb;
            }
        }
    }
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb));
    return text;
}

TShownFace ShownFace(const TFont& font) {
    const bool bold = (font.Style & fsBold) != 0;
    for (const TFaceRule& rule : kFaces) {
        if (rule.Design == font.Name && rule.InBold == bold) {
            return {rule.Family, static_cast<int>(std::lround(font.Height * rule.Size)),
                    ShownTextHeight(font), bold};
        }
    }
    return {"Paliwex Roboto", font.Height, ShownTextHeight(font), bold};
}

// Both design faces have a 13 px cell at 11 px.
int ShownTextHeight(const TFont& font) {
    return static_cast<int>(std::lround(font.Height * 13.0 / 11));
}

} // namespace vcl::web
