#pragma once

// A frame or line drawn in the 3-D shadow and highlight colours on its
// parent's surface; it draws nothing inside.

#include "vcl/Control.h"

namespace vcl {

// Plain enumerations, so that a stored layout can give them as numbers.
enum TBevelShape : int { bsBox, bsFrame };
enum TBevelStyle : int { bsLowered, bsRaised };

class TBevel : public TControl {
public:
    explicit TBevel(TComponent* AOwner);

    TBevelShape Shape() const noexcept { return shape_; }
    void SetShape(TBevelShape shape);
    TBevelStyle Style() const noexcept { return style_; }
    void SetStyle(TBevelStyle style);

    // A bevel only frames other controls: nothing to read.
    TAccessibleRole AccessibleRole() const noexcept override { return arSeparator; }
    void SetProperty(std::string_view name, const TValue& value) override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

} // namespace vcl
