#pragma once

// A frame with its caption on the top edge, holding controls. Never takes
// the focus; its children are placed from its top-left corner.

#include "vcl/WinControl.h"

namespace vcl {

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);

    bool Focusable() const noexcept override { return false; }
    bool NamesItsControls() const noexcept override { return true; }
};

} // namespace vcl
