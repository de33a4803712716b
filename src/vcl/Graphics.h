#pragma once

// Colours, fonts, cursors, points and rectangles as the program's forms
// describe them.

#include <cstdint>
#include <string>

namespace vcl {

// 0x00RRGGBB, or one of the system colours below (resolved from the desktop's
// palette when applied).
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0xFF0000;
inline constexpr TColor clBlue = 0x0000FF;

inline constexpr TColor clSystemColor = 0xFF000000;
inline constexpr TColor clWindowText = clSystemColor | 1;
inline constexpr TColor clBtnFace = clSystemColor | 2;
inline constexpr TColor clWindow = clSystemColor | 3;
inline constexpr TColor clBtnShadow = clSystemColor | 4;
inline constexpr TColor clBtnHighlight = clSystemColor | 5;
inline constexpr TColor clBtnText = clSystemColor | 6;

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11; // character height in pixels
    TFontStyles Style = 0;
    TColor Color = clWindowText;

    bool operator==(const TFont&) const = default;
};

enum class TCursor { crDefault, crHandPoint };

struct TPoint {
    int X = 0;
    int Y = 0;

    bool operator==(const TPoint&) const = default;
};

struct TSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const TSize&) const = default;
};

// A control's place on its parent's client area, in pixels.
struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const TBounds&) const = default;
};

} // namespace vcl
