/*
 * Builds a group box that neither its peer nor Tab can focus.
 */
#include "vcl/GroupBox.h"

#include "vcl/Backend.h"

namespace vcl {

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner, backend::CreatePeer(*this)) {
    Peer().SetFocusable(false);
    SetTabStop(false);
}

} // namespace vcl
