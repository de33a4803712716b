#pragma once

// The windows that show the toolkit's controls, for the Win32 backend's own
// tests; no <windows.h> needed to include it.

struct HWND__;
struct HMENU__;
typedef HWND__* HWND;
typedef HMENU__* HMENU;

namespace vcl {
class TControl;
class TForm;
} // namespace vcl

namespace vcl::win32 {

// nullptr while the control has no window (it is on no form yet).
HWND WindowOf(const TControl& control);
// The window that holds a form's controls: its client area.
HWND ClientAreaOf(const TForm& form);
// The form's menu bar, nullptr when it has none.
HMENU MenuOf(const TForm& form);
// The window of the form shown modally now (the innermost one while modal
// showings nest), nullptr when none is.
HWND ModalFormWindow();

} // namespace vcl::win32
