#pragma once

// The window that shows a control, for the Win32 backend and its test
// driver; no <windows.h> needed to include it.

struct HWND__;
typedef HWND__* HWND;

namespace vcl {
class TControl;
} // namespace vcl

namespace vcl::win32 {

// nullptr while the control has no window (it is on no form yet).
HWND WindowOf(const TControl& control);

} // namespace vcl::win32
