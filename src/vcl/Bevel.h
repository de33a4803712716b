#pragma once

// A frame or line drawn in the 3-D shadow and highlight colours on its
// parent's surface; it draws nothing inside.

#include "vcl/Control.h"

#include <vector>

namespace vcl {

// Plain enumerations, so that a stored layout can give them as numbers.
enum TBevelShape : int { bsBox, bsFrame };
enum TBevelStyle : int { bsLowered, bsRaised };

// What a bevel draws in one colour: a straight line from one pixel to
// another, or the outline of the rectangle with those corners, each pixel
// named drawn.
struct TBevelLine {
    TPoint From;
    TPoint To;
    TColor Color;
    bool Outline = false;
};

class TBevel : public TControl {
public:
    explicit TBevel(TComponent* AOwner);

    TBevelShape Shape() const noexcept { return shape_; }
    void SetShape(TBevelShape shape);
    TBevelStyle Style() const noexcept { return style_; }
    void SetStyle(TBevelStyle style);

    // What the bevel draws at its present size, in its own pixels, in order.
    std::vector<TBevelLine> Lines() const;

    // A bevel only frames other controls: nothing to read.
    TAccessibleRole AccessibleRole() const noexcept override { return arSeparator; }
    void SetProperty(std::string_view name, const TValue& value) override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

} // namespace vcl
