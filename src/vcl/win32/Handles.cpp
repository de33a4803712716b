/*
 * Gives a control's real window handle through its peer, or nullptr when there is none.
 */
#include "vcl/win32/Handles.h"

#include "vcl/win32/ControlWindow.h"

namespace vcl::win32 {

HWND WindowOf(const TControl& control) {
    ControlWindow* window = WindowOfPeer(control.Peer());
    return window != nullptr ? window->RealHandle() : nullptr;
}

} // namespace vcl::win32
