#pragma once

// A push button with a 16 x 16 picture left of its caption. The picture's
// bottom-left pixel colour is transparent; disabled, caption and picture are
// drawn greyed, the grey picture derived from the one given.

#include "vcl/Button.h"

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

    void SetProperty(std::string_view name, const TValue& value) override;

    // The 3-D border inside which glyph and caption are centred together.
    static constexpr int kBorder = 2;
    static constexpr int kSpacing = 4;

private:
    TBitBtnPeer& ButtonPeer() const noexcept { return static_cast<TBitBtnPeer&>(Peer()); }
};

} // namespace vcl
