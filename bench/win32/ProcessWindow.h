// A process's window as another program sees it from outside: the start-up
// benchmark's launcher and the same-window test's shooter both look for the
// window a child shows and for the moment nothing is left to paint in it.
#pragma once

#include <windows.h>

// Whether `window` and each of its visible descendants have an empty update
// region: every WM_PAINT due has begun and validated them.
inline bool NothingToPaint(HWND window) {
    if (GetUpdateRect(window, nullptr, FALSE) != FALSE) {
        return false;
    }
    bool all = true;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE) != FALSE) {
                *reinterpret_cast<bool*>(data) = false;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&all));
    return all;
}

// A visible top-level window of the process (with nothing left to paint if
// `painted`), or nullptr.
inline HWND VisibleWindowOf(DWORD processId, bool painted) {
    struct Search {
        DWORD processId;
        bool painted;
        HWND found;
    } search{processId, painted, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s.processId && IsWindowVisible(window) &&
                (!s.painted || NothingToPaint(window))) {
                s.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}
