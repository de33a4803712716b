#pragma once

// What a window that the toolkit paints itself tells assistive technology:
// the system's own accessible object for the window (name, place, state),
// with the role of what the window shows, which the system cannot know.

#include <windows.h>

namespace vcl::win32 {

// The answer to WM_GETOBJECT: for the client object, the system's object with
// `role` (ROLE_SYSTEM_...); 0 for any other object, which the system then
// makes itself.
LRESULT AccessibleWithRole(HWND window, WPARAM wParam, LPARAM lParam, LONG role);

} // namespace vcl::win32
