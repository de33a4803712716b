/*
 * Adds an image to a push button and computes where the glyph and caption sit for the backend to
 * draw. GlyphLayout centres the glyph, a fixed gap and the caption as one row inside the border.
 * CaptionStrokes draws on that layout to say how the caption is painted.
 */
#include "vcl/BitBtn.h"

#include "vcl/Backend.h"
#include "vcl/Properties.h"

namespace vcl {

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner, backend::CreatePeer(*this)) {}

void TBitBtn::SetGlyph(const TXpmImage& glyph) {
    ButtonPeer().SetGlyph(glyph);
}

TBitBtn::TGlyphLayout TBitBtn::GlyphLayout() const {
    const TSize glyph = ButtonPeer().GlyphSize();
    const TSize caption = Peer().TextExtent(Caption());
    const int innerWidth = Width() - 2 * kBorder;
    const int innerHeight = Height() - 2 * kBorder;
    // Glyph, gap and caption are centred together; the +1 gives an odd leftover pixel to the left
    // side. With an inner width of 75 and a row of 60, glyphLeft is (15 + 1) / 2 = 8.
    const int glyphLeft = (innerWidth - (glyph.Width + kSpacing + caption.Width) + 1) / 2;
    const int glyphTop = (innerHeight - glyph.Height + 1) / 2;
    const int captionTop = (innerHeight - caption.Height + 1) / 2;
    return {{kBorder + glyphLeft, kBorder + glyphTop, glyph.Width, glyph.Height},
            {kBorder + glyphLeft + glyph.Width + kSpacing, kBorder + captionTop, caption.Width,
             caption.Height}};
}

// A pressed button shifts the caption by one pixel. A disabled one draws a highlight copy one
// pixel further out, then the shadow copy over it, so the order of the two strokes matters.
std::vector<TBitBtn::TCaptionStroke> TBitBtn::CaptionStrokes(bool enabled, bool pressed) const {
    const TBounds place = GlyphLayout().Caption;
    const int nudge = pressed ? 1 : 0;
    if (enabled) {
        return {{place, nudge, Font().Color}};
    }
    return {{place, nudge + 1, clBtnHighlight}, {place, nudge, clBtnShadow}};
}

void TBitBtn::SetProperty(std::string_view name, const TValue& value) {
    static constexpr TProperty<TBitBtn> kProperties[] = {
        {"Glyph", Write<&TBitBtn::SetGlyph>},
    };
    if (!WriteProperty(kProperties, *this, name, value)) {
        TButton::SetProperty(name, value);
    }
}

} // namespace vcl
