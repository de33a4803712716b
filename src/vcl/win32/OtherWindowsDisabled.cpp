/*
 * Collects the current thread's visible, enabled top-level windows, leaving out one kept window,
 * and disables them on construction. On destruction it enables again those that still exist.
 */
#include "vcl/win32/OtherWindowsDisabled.h"

namespace vcl::win32 {

namespace {

struct Collected {
    HWND except;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectEnabled(HWND window, LPARAM data) {
    auto& collected = *reinterpret_cast<Collected*>(data);
    if (window != collected.except && IsWindowVisible(window) && IsWindowEnabled(window)) {
        collected.windows.push_back(window);
    }
    return TRUE;
}

} // namespace

OtherWindowsDisabled::OtherWindowsDisabled(HWND except) {
    Collected collected{except, {}};
    // The callback returns TRUE every time, so the whole thread is walked, and collection ends
    // before any window is disabled.
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&collected));
    windows_ = std::move(collected.windows);
    for (HWND window : windows_) {
        EnableWindow(window, FALSE);
    }
}

OtherWindowsDisabled::~OtherWindowsDisabled() {
    for (HWND window : windows_) {
        if (IsWindow(window)) {
            EnableWindow(window, TRUE);
        }
    }
}

} // namespace vcl::win32
