#include "vcl/win32/Handles.h"

#include "vcl/Form.h"
#include "vcl/win32/ControlWindow.h"

namespace vcl::win32 {

HWND WindowOf(const TControl& control) {
    const ControlWindow* window = WindowOfPeer(control.Peer());
    return window != nullptr ? window->Handle() : nullptr;
}

HWND ClientAreaOf(const TForm& form) {
    const ControlWindow* window = WindowOfPeer(form.Peer());
    return window != nullptr ? window->ClientWindow() : nullptr;
}

HMENU MenuOf(const TForm& form) {
    HWND window = WindowOf(form);
    return window != nullptr ? GetMenu(window) : nullptr;
}

} // namespace vcl::win32
