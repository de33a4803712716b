#pragma once

// The toolkit's own window messages.

#include <windows.h>

namespace vcl::win32 {

// To a form: remember wParam (a control's window) as the one to focus when
// the form is next activated; lParam: whether the keyboard focuses it.
inline constexpr UINT kRememberFocus = WM_APP + 1;
// To a form that is active again: focus the control that had the focus,
// when no control has it (a message box that just closed took it along).
inline constexpr UINT kRestoreFocus = WM_APP + 3;
// To the application window: run the next posted call.
inline constexpr UINT kRunPosted = WM_APP + 2;

} // namespace vcl::win32
