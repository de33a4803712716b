#pragma once

// How the page draws the forms' colours and fonts: the classic desktop
// palette, and the faces served with the page in place of the design ones.

#include "vcl/Graphics.h"

#include <string>

namespace vcl::web {

// "#RRGGBB", a system colour resolved from the classic palette.
std::string CssColor(TColor color);

// The face the page draws a design font in: its CSS family (paliwex.css
// names the served faces), pixel size, line height and weight.
struct TShownFace {
    const char* Family;
    int Size;
    int Line;
    bool Bold;
};
TShownFace ShownFace(const TFont& font);

// The height of a line in the font as the page draws it: the design face's
// cell, whatever the face drawn in its place.
int ShownTextHeight(const TFont& font);

} // namespace vcl::web
