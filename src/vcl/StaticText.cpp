/*
 * Creates the peer, makes it unfocusable on the platform, and drops the tab stop.
 */
#include "vcl/StaticText.h"

#include "vcl/Backend.h"

namespace vcl {

TStaticText::TStaticText(TComponent* AOwner) : TTextControl(AOwner, backend::CreatePeer(*this)) {
    Peer().SetFocusable(false);
    SetTabStop(false);
}

} // namespace vcl
