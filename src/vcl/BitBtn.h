#pragma once

// A push button with a 16 x 16 picture left of its caption. The picture's
// bottom-left pixel colour is transparent; disabled, caption and picture are
// drawn greyed, the grey picture derived from the one given.

#include "vcl/Button.h"

#include <vector>

namespace vcl {

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner);

    void SetGlyph(const TXpmImage& glyph);

    // Where the glyph and the caption are drawn, relative to the button.
    struct TGlyphLayout {
        TBounds Glyph;
        TBounds Caption;
    };
    TGlyphLayout GlyphLayout() const;

    // One drawing of the caption: its text at `Place` (GlyphLayout's), moved
    // `Nudge` pixels down and right, in `Color`. The nudge counts the
    // painter's own pixels, added once the place is scaled to them: one for
    // a pressed button's face, one for the highlight under a greyed caption.
    struct TCaptionStroke {
        TBounds Place;
        int Nudge;
        TColor Color;
    };
    // What the button draws of its caption, in order: once in the font's
    // colour; greyed, etched: a highlight one pixel down and right under the
    // shadow.
    std::vector<TCaptionStroke> CaptionStrokes(bool enabled, bool pressed) const;

    void SetProperty(std::string_view name, const TValue& value) override;

    // The 3-D border inside which glyph and caption are centred together.
    static constexpr int kBorder = 2;
    static constexpr int kSpacing = 4;
    // The focus rectangle lies this far inside the button's edges.
    static constexpr int kFocusInset = kBorder + 2;

private:
    TBitBtnPeer& ButtonPeer() const noexcept { return static_cast<TBitBtnPeer&>(Peer()); }
};

} // namespace vcl
