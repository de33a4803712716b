#pragma once

// Static text in a box of its own: no border, left aligned, wrapped at word
// boundaries inside the box. It never takes the focus and is no tab stop.
// With AutoSize on (the default) the box fits its text on one line.

#include "vcl/TextControl.h"

namespace vcl {

class TStaticText : public TTextControl<TWinControl> {
public:
    explicit TStaticText(TComponent* AOwner);

    bool Focusable() const noexcept override { return false; }
    TAccessibleRole AccessibleRole() const noexcept override { return arLabel; }
};

} // namespace vcl
