/*
 * Maps the toolkit's colours, fonts and XPM pictures onto GDI, scaling sizes by the window's DPI.
 * System colours are read from the system at each call, and other colours are split from their RGB
 * bytes. ColorBrush keeps at most one brush of its own at a time. ReadXpm turns XPM text into a
 * row-major pixel array with a transparency mask.
 */
#include "vcl/win32/Win32Graphics.h"

#include "vcl/win32/Win32Text.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace vcl::win32 {

namespace {

// Any system colour not listed here gets the button face.
int SystemColorIndex(TColor color) {
    switch (color) {
    case clWindowText:
        return COLOR_WINDOWTEXT;
    case clWindow:
        return COLOR_WINDOW;
    case clBtnShadow:
        return COLOR_BTNSHADOW;
    case clBtnHighlight:
        return COLOR_BTNHIGHLIGHT;
    case clBtnText:
        return COLOR_BTNTEXT;
    default:
        return COLOR_BTNFACE;
    }
}

// Every bit of clSystemColor must be set, not just one.
bool IsSystem(TColor color) {
    return (color & clSystemColor) == clSystemColor;
}

} // namespace

// Bits 16-23 are red, 8-15 green, 0-7 blue: 0x00FF8000 gives RGB(255, 128, 0).
COLORREF ColorRef(TColor color) {
    if (IsSystem(color)) {
        return GetSysColor(SystemColorIndex(color));
    }
    return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

ColorBrush::~ColorBrush() {
    if (own_ != nullptr) {
        DeleteObject(own_);
    }
}

// A system colour's brush belongs to the system and is returned without being kept. The owned
// brush stays valid until a call with another colour or destruction. If CreateSolidBrush fails,
// own_ stays null, so the next call tries again.
HBRUSH ColorBrush::Of(TColor color) {
    if (IsSystem(color)) {
        return GetSysColorBrush(SystemColorIndex(color));
    }
    if (own_ == nullptr || ownColor_ != color) {
        if (own_ != nullptr) {
            DeleteObject(own_);
        }
        own_ = CreateSolidBrush(ColorRef(color));
        ownColor_ = color;
    }
    return own_;
}

// At 144 DPI the ratio is 144 / 96 = 1.5.
double RatioOf(HWND window) {
    // GetDpiForWindow came with Windows 10; looked up so that the program
    // still starts on older systems, which scale it themselves.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    // The system's density, that of a window not made yet, is fixed for the
    // process's life: asked once (each screen DC costs a round trip to the
    // server).
    static const auto systemDpi = [] {
        HDC screen = GetDC(nullptr);
        const auto dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY));
        ReleaseDC(nullptr, screen);
        return dpi;
    }();
    UINT dpi = 0;
    if (window != nullptr && dpiForWindow != nullptr) {
        dpi = dpiForWindow(window);
    }
    // A failed or missing per-window lookup falls back to the system's DPI, and a zero there to
    // 1.0.
    if (dpi == 0) {
        dpi = systemDpi;
    }
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

// Rounds to nearest: 13 pixels at 1.5 gives 19.5, then 20.
int ToDevice(int pixels, double ratio) {
    return static_cast<int>(std::lround(pixels * ratio));
}

// 20 device pixels at 1.5 gives 13.33, then 13.
int FromDevice(int devicePixels, double ratio) {
    return static_cast<int>(std::lround(devicePixels / ratio));
}

// Only two weights are chosen: bold or normal.
HFONT MakeFont(const TFont& font, double ratio) {
    const std::wstring face = Wide(font.Name);
    // A negative height asks for the character height, as the forms give it.
    return CreateFontW(-ToDevice(font.Height, ratio), 0, 0, 0,
                       (font.Style & fsBold) != 0 ? FW_BOLD : FW_NORMAL,
                       (font.Style & fsItalic) != 0, (font.Style & fsUnderline) != 0,
                       (font.Style & fsStrikeOut) != 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       face.c_str());
}

// The first string holds width, height, colour count and characters per pixel. Then come that many
// colour lines, then one string per row. Bad or non-positive header values give an empty picture.
TPicture ReadXpm(const char* const* xpm) {
    TPicture picture;
    int colors = 0;
    int perPixel = 0;
    if (xpm == nullptr || std::sscanf(xpm[0], "%d %d %d %d", &picture.Width, &picture.Height,
                                      &colors, &perPixel) != 4 ||
        picture.Width <= 0 || picture.Height <= 0 || perPixel <= 0) {
        return {};
    }
    const auto width = static_cast<size_t>(picture.Width);
    const auto cpp = static_cast<size_t>(perPixel);
    std::map<std::string, COLORREF> table;
    for (int i = 1; i <= colors; ++i) {
        const char* line = xpm[i];
        // The key is the first cpp characters. The value is looked for after it, so a key made of
        // spaces or a "c" does not match itself.
        const char* value = std::strstr(line + cpp, " c ");
        unsigned rgb = 0xC0C0C0; // "None" and names: the face
        if (value != nullptr && std::sscanf(value, " c #%6x", &rgb) != 1) {
            rgb = 0xC0C0C0;
        }
        // A duplicate key keeps the last line's colour.
        table[std::string(line, cpp)] = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    picture.Pixels.reserve(width * static_cast<size_t>(picture.Height));
    for (int y = 0; y < picture.Height; ++y) {
        const char* row = xpm[1 + colors + y];
        for (size_t x = 0; x < width; ++x) {
            const auto found = table.find(std::string(row + x * cpp, cpp));
            // A pixel whose key is in no colour line is black.
            picture.Pixels.push_back(found != table.end() ? found->second : RGB(0, 0, 0));
        }
    }
    // The bottom row's first pixel decides the transparent colour. Every pixel of that colour,
    // wherever it is, is marked.
    const COLORREF transparent = picture.Pixels[width * static_cast<size_t>(picture.Height - 1)];
    for (const COLORREF pixel : picture.Pixels) {
        picture.Transparent.push_back(pixel == transparent);
    }
    return picture;
}

} // namespace vcl::win32
