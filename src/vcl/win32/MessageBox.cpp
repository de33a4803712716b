#include "vcl/MessageBox.h"

#include "vcl/Backend.h"
#include "vcl/Form.h"
#include "vcl/win32/ControlWindow.h"
#include "vcl/win32/Messages.h"
#include "vcl/win32/Win32Text.h"

#include <windows.h>

#include <vector>

namespace vcl::backend {

namespace {

// The text as the box shows it: a very long one (a conversion error quoting
// a megabyte) keeps its start and its end with "…" between them, so that the
// box stays on the screen. The hook and the error keep the whole text.
std::wstring ShownText(const std::wstring& text) {
    constexpr size_t kKept = 150; // UTF-16 units kept at each end
    if (text.size() <= 2 * kKept + 1) {
        return text;
    }
    // Never split a character that takes two units.
    const auto isLow = [](wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
    const size_t head = isLow(text[kKept]) ? kKept - 1 : kKept;
    const size_t tail = isLow(text[text.size() - kKept]) ? text.size() - kKept + 1
                                                         : text.size() - kKept;
    return text.substr(0, head) + L'\x2026' + text.substr(tail);
}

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

// The active window, when it is one of this thread's.
HWND ActiveOwnWindow() {
    HWND active = GetActiveWindow();
    if (active == nullptr || !IsWindowVisible(active) || !IsWindowEnabled(active) ||
        GetWindowThreadProcessId(active, nullptr) != GetCurrentThreadId()) {
        return nullptr;
    }
    return active;
}

} // namespace

int ShowMessageBox(const TMessageBoxRequest& request) {
    // A button held down or a drag in progress ends before the box opens.
    if (HWND capture = GetCapture()) {
        SendMessageW(capture, WM_CANCELMODE, 0, 0);
    }
    HWND owner = nullptr;
    if (request.Owner != nullptr) {
        if (auto* window = win32::WindowOfPeer(request.Owner->Peer())) {
            owner = window->Handle();
        }
    }
    // A box without an owner belongs to the active window: the box disables
    // it and enables it again before it hides itself, so that the activation
    // and the focus go back to it. Had the window still been disabled then,
    // the activation would have gone to no window.
    if (owner == nullptr) {
        owner = ActiveOwnWindow();
    }
    UINT flags = MB_OK;
    if (request.Icon == TMsgIcon::Error) {
        flags |= MB_ICONERROR;
    }
    if (owner == nullptr) {
        flags |= MB_TASKMODAL;
    }
    // Every other window of the program waits for the box too.
    Collected others{owner, {}};
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&others));
    for (HWND window : others.windows) {
        EnableWindow(window, FALSE);
    }
    MessageBoxW(owner, ShownText(win32::Wide(request.Text)).c_str(),
                win32::Wide(request.Caption).c_str(), flags);
    for (HWND window : others.windows) {
        if (IsWindow(window)) {
            EnableWindow(window, TRUE);
        }
    }
    if (owner != nullptr && IsWindow(owner)) {
        SetActiveWindow(owner);
        if (GetFocus() == nullptr) {
            SendMessageW(owner, win32::kRestoreFocus, 0, 0);
        }
    }
    return idOk;
}

} // namespace vcl::backend
