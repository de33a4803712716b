#pragma once

// The system's hit test for the pointer, done the same way for the tests'
// own input.

#include <windows.h>

namespace vcl::win32::testing_detail {

struct Hit {
    HWND window = nullptr;
    LRESULT area = HTNOWHERE;
};

// The window of `root` the pointer is over at the point, and the part of it:
// the first that holds the point and does not answer that it is transparent
// there. A disabled root is hit as an error: the input goes nowhere.
Hit HitTest(HWND root, POINT screen);

} // namespace vcl::win32::testing_detail
