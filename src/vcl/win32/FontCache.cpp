/*
 * Maps each face, height, style and ratio to one HFONT, made on first request and kept until the
 * cache is destroyed, which deletes every font and the measuring DC. Metrics are read on first
 * request, and text extents are measured on one memory DC made once.
 */
#include "vcl/win32/FontCache.h"

#include "vcl/win32/Win32Graphics.h"

namespace vcl::win32 {

FontCache::~FontCache() {
    if (measuring_ != nullptr) {
        DeleteDC(measuring_);
    }
    for (const auto& [key, entry] : fonts_) {
        DeleteObject(entry.Font);
    }
}

FontCache::Entry& FontCache::Find(const TFont& font, double ratio) {
    // Colour is not part of the key, so fonts that differ only in colour share one HFONT.
    auto [place, added] = fonts_.try_emplace(Key{font.Name, font.Height, font.Style, ratio});
    if (added) {
        place->second.Font = MakeFont(font, ratio);
    }
    return place->second;
}

HFONT FontCache::Font(const TFont& font, double ratio) {
    return Find(font, ratio).Font;
}

const TEXTMETRICW& FontCache::Metrics(const TFont& font, double ratio) {
    Entry& entry = Find(font, ratio);
    // Metrics are read once for each entry and kept from then on.
    if (!entry.Measured) {
        HDC dc = Measuring();
        // The previous font is selected back afterwards, so the DC never holds a cached font
        // between calls.
        HGDIOBJ previous = SelectObject(dc, entry.Font);
        GetTextMetricsW(dc, &entry.Metrics);
        SelectObject(dc, previous);
        entry.Measured = true;
    }
    return entry.Metrics;
}

SIZE FontCache::Extent(HFONT font, std::wstring_view text) {
    HDC dc = Measuring();
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    return size;
}

HDC FontCache::Measuring() {
    if (measuring_ == nullptr) {
        // Made compatible with the screen, on first use only.
        measuring_ = CreateCompatibleDC(nullptr);
    }
    return measuring_;
}

FontCache& SharedFonts() {
    // The peers reach no object of the application's: the cache lives as long
    // as the process, so no window outlives the fonts it shows.
    static FontCache fonts;
    return fonts;
}

} // namespace vcl::win32
