#include "vcl/Bevel.h"

#include "vcl/Backend.h"
#include "vcl/Properties.h"

namespace vcl {

TBevel::TBevel(TComponent* AOwner) : TControl(AOwner, backend::CreatePeer(*this)) {}

// Each setter invalidates the peer so the next paint calls Lines with the new state.
void TBevel::SetShape(TBevelShape shape) {
    shape_ = shape;
    Peer().Invalidate();
}

void TBevel::SetStyle(TBevelStyle style) {
    style_ = style;
    Peer().Invalidate();
}

// Lowered puts the shadow on the top and left edges and the highlight on the bottom and right;
// raised swaps them. For a 10 by 4 bevel, right is 9 and bottom is 3, so the box's lines end at
// those pixels.
std::vector<TBevelLine> TBevel::Lines() const {
    const bool lowered = style_ == bsLowered;
    const TColor first = lowered ? clBtnHighlight : clBtnShadow;
    const TColor second = lowered ? clBtnShadow : clBtnHighlight;
    const int right = Width() - 1;
    const int bottom = Height() - 1;
    if (shape_ == bsFrame) {
        // Etched: the outline from (1, 1) to the far corner, then the other
        // colour's outline from (0, 0) to one pixel short of it.
        return {{{1, 1}, {right, bottom}, first, true},
                {{0, 0}, {right - 1, bottom - 1}, second, true}};
    }
    return {{{0, 0}, {right, 0}, second},
            {{0, 0}, {0, bottom}, second},
            {{right, 0}, {right, bottom}, first},
            {{0, bottom}, {right, bottom}, first}};
}

void TBevel::SetProperty(std::string_view name, const TValue& value) {
    static constexpr TProperty<TBevel> kProperties[] = {
        {"Shape", WriteEnum<&TBevel::SetShape>},
        {"Style", WriteEnum<&TBevel::SetStyle>},
    };
    // Names not listed here fall through to the base control's properties.
    if (!WriteProperty(kProperties, *this, name, value)) {
        TControl::SetProperty(name, value);
    }
}

} // namespace vcl
