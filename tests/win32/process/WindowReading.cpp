/*
 * Helpers the tests use to read another process's windows through the Win32 API. They convert text
 * between UTF-16 and UTF-8 and read a window's class, text, place, client size and styles. They
 * also list a process's top-level windows or a window's descendants, and poll until a condition
 * holds. Text is read through messages sent with a 5 s bound, so a hung program yields a marked or
 * empty string instead of blocking the test.
 */
#include "WindowReading.h"

#include <thread>

// Two calls: the first, without a buffer, returns the bytes needed and the second fills them.
// Empty input returns early because a zero length makes the conversion fail.
std::string Utf8(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

std::wstring Wide(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::wstring WindowsPath(std::string_view unixPath) {
    // For example "/tmp/probe.dll" becomes "Z:\tmp\probe.dll".
    std::wstring path = L"Z:" + Wide(unixPath);
    for (wchar_t& c : path) {
        c = c == L'/' ? L'\\' : c;
    }
    return path;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    const int length = GetClassNameW(window, name, 256);
    // A failed call returns 0 and gives an empty string; longer names are cut to 255 characters.
    return {name, static_cast<size_t>(length > 0 ? length : 0)};
}

std::string TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_BLOCK, 5000, &length) == 0) {
        return "<no answer to WM_GETTEXTLENGTH>";
    }
    // One more character for the terminating zero. For "Hello" the length is 5, the buffer 6,
    // copied 5; resizing to copied drops the zero. If WM_GETTEXT times out, copied stays 0 and the
    // text is empty.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_BLOCK, 5000, &copied);
    text.resize(copied);
    return Utf8(text);
}

RECT PlaceOnParent(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    // Two points convert both corners of the RECT from screen coordinates to the parent's client
    // coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

SIZE ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right - client.left, client.bottom - client.top};
}

LONG StyleOf(HWND window) {
    return GetWindowLongW(window, GWL_STYLE);
}

LONG ExStyleOf(HWND window) {
    return GetWindowLongW(window, GWL_EXSTYLE);
}

namespace {

// The callback for both enumerations: it appends each handle, and TRUE keeps the enumeration
// going.
BOOL CALLBACK Collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

} // namespace

std::vector<HWND> TopWindowsOf(DWORD processId) {
    std::vector<HWND> all;
    // EnumWindows lists the top-level windows of all processes, hidden ones too; only those of
    // processId are kept.
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&all));
    std::vector<HWND> own;
    for (HWND window : all) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == processId) {
            own.push_back(window);
        }
    }
    return own;
}

std::vector<HWND> DescendantsOf(HWND window) {
    std::vector<HWND> found;
    // EnumChildWindows descends through every level, not only direct children.
    EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND FindTopWindow(DWORD processId, std::wstring_view className, std::string_view title) {
    for (HWND window : TopWindowsOf(processId)) {
        // The && stops early, so messages for the text are sent only to visible windows of the
        // right class; the title is compared as UTF-8.
        if (IsWindowVisible(window) && ClassOf(window) == className && TextOf(window) == title) {
            return window;
        }
    }
    return nullptr;
}

// The condition is checked before the deadline, so it is always checked at least once, even with a
// zero timeout; after that it is checked every 20 ms.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
}
