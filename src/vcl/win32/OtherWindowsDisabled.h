#pragma once

// While a modal form or a message box runs, every other window of the
// program waits: the thread's visible, enabled top-level windows are
// disabled, and afterwards exactly those that still exist are enabled again.

#include <vector>
#include <windows.h>

namespace vcl::win32 {

class OtherWindowsDisabled {
public:
    // Disables them all but `except` (nullptr: none kept).
    explicit OtherWindowsDisabled(HWND except);
    ~OtherWindowsDisabled();
    OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
    OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

private:
    std::vector<HWND> windows_;
};

} // namespace vcl::win32
