#pragma once

// The toolkit's colours, fonts and pictures as GDI knows them.

#include "vcl/Graphics.h"
#include "vcl/Value.h"

#include <windows.h>

#include <vector>

namespace vcl::win32 {

COLORREF ColorRef(TColor color);
// The brush of a colour: the system's own for a system colour (never
// deleted), else one of the caller's, made anew only when the colour changed.
class ColorBrush {
public:
    ColorBrush() = default;
    ColorBrush(const ColorBrush&) = delete;
    ColorBrush& operator=(const ColorBrush&) = delete;
    ~ColorBrush();
    HBRUSH Of(TColor color);

private:
    HBRUSH own_ = nullptr;
    TColor ownColor_ = 0;
};

// Device pixels per pixel of the screen `window` is on (1 without per-monitor
// DPI, or before the window exists: the system's).
double RatioOf(HWND window);
int ToDevice(int pixels, double ratio);
int FromDevice(int devicePixels, double ratio);

// `font` at `ratio`: its height is the character height in pixels.
HFONT MakeFont(const TFont& font, double ratio);

// A picture read from XPM data: its pixels row by row, with the colour of its
// bottom-left pixel marked transparent.
struct TPicture {
    int Width = 0;
    int Height = 0;
    std::vector<COLORREF> Pixels;
    std::vector<bool> Transparent;
};
TPicture ReadXpm(const char* const* xpm);

} // namespace vcl::win32
