#pragma once

// The fonts the windows show and measure with. Loading the forms sets each
// control's font and its parent's many times over, and the controls of a form
// share a few fonts: each font is made once per face, height, style and pixel
// ratio, and kept, with its metrics, until the cache goes. A window may thus
// show a font of the cache as long as the cache lives, which outlives every
// window (see SharedFonts).

#include "vcl/Graphics.h"

#include <map>
#include <string>
#include <string_view>
#include <windows.h>

namespace vcl::win32 {

class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // `font` at `ratio` (its colour plays no part).
    HFONT Font(const TFont& font, double ratio);
    const TEXTMETRICW& Metrics(const TFont& font, double ratio);
    // The size of one line of `text` in `font`, a font of the cache.
    SIZE Extent(HFONT font, std::wstring_view text);

private:
    struct Key {
        std::string Name;
        int Height;
        TFontStyles Style;
        double Ratio;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        HFONT Font = nullptr;
        bool Measured = false;
        TEXTMETRICW Metrics{};
    };
    Entry& Find(const TFont& font, double ratio);
    // Measured on a memory DC of the screen's, kept: a screen DC costs a
    // round trip to the server each time it is taken.
    HDC Measuring();

    std::map<Key, Entry> fonts_;
    HDC measuring_ = nullptr;
};

// The process's cache, made on first use and gone when the process ends,
// after every window.
FontCache& SharedFonts();

} // namespace vcl::win32
