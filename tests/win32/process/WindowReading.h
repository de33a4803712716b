#pragma once
// Another process's windows read through the Win32 API, and waiting for them.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

using namespace std::chrono_literals;

std::string Utf8(std::wstring_view text);
std::wstring Wide(std::string_view text);
// A Unix path as Wine's programs reach it: through drive Z:, which is "/".
std::wstring WindowsPath(std::string_view unixPath);

std::wstring ClassOf(HWND window);
// The current text, asked of the window itself (WM_GETTEXT): GetWindowTextW
// gives only the caption the system keeps for another process's window,
// which an edit's typing does not change.
std::string TextOf(HWND window);
// The window's rectangle on its parent's client area.
RECT PlaceOnParent(HWND window);
SIZE ClientSize(HWND window);
LONG StyleOf(HWND window);
LONG ExStyleOf(HWND window);

std::vector<HWND> TopWindowsOf(DWORD processId);
// Children, grandchildren and so on.
std::vector<HWND> DescendantsOf(HWND window);
// A visible top-level window of the process with that class and title, or nullptr.
HWND FindTopWindow(DWORD processId, std::wstring_view className, std::string_view title);

// How long a wait for the program may take: minutes, as under a busy Wine a
// process's start alone has taken over 20 s; each wait ends as soon as what
// it waits for is there.
inline constexpr std::chrono::milliseconds kWaitLimit = 4min;

// Polls until `condition` holds; false when `timeout` passed first.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = kWaitLimit);
