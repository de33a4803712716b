#pragma once

// The toolkit's own window messages.

#include <windows.h>

namespace vcl::win32 {

// To a form: remember wParam (a control's window) as the one to focus when
// the form is next activated; lParam: whether the keyboard focuses it.
inline constexpr UINT kRememberFocus = WM_APP + 1;
// To the application window: run the next posted call.
inline constexpr UINT kRunPosted = WM_APP + 2;

} // namespace vcl::win32
