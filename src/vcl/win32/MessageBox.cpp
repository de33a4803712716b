#include "vcl/MessageBox.h"

#include "vcl/Backend.h"
#include "vcl/BoxText.h"
#include "vcl/Form.h"
#include "vcl/win32/ControlWindow.h"
#include "vcl/win32/Messages.h"
#include "vcl/win32/OtherWindowsDisabled.h"
#include "vcl/win32/Win32Text.h"

#include <windows.h>

namespace vcl::backend {

namespace {

// The screen's device context with the font the system's boxes draw their
// text in, for measuring; both go with it.
class BoxTextMeasure {
public:
    BoxTextMeasure() {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        font_ = CreateFontIndirectW(&metrics.lfMessageFont);
        previous_ = SelectObject(screen_, font_);
    }
    ~BoxTextMeasure() {
        SelectObject(screen_, previous_);
        DeleteObject(font_);
        ReleaseDC(nullptr, screen_);
    }
    BoxTextMeasure(const BoxTextMeasure&) = delete;
    BoxTextMeasure& operator=(const BoxTextMeasure&) = delete;

    int Width(std::string_view line) const {
        const std::wstring wide = win32::Wide(line);
        SIZE size{};
        GetTextExtentPoint32W(screen_, wide.c_str(), static_cast<int>(wide.size()), &size);
        return static_cast<int>(size.cx);
    }

private:
    HDC screen_ = GetDC(nullptr);
    HFONT font_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

// What the box shows, on the work area of the screen it opens on.
std::wstring ShownText(const std::string& text, HWND owner) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const BoxTextMeasure measure;
    return win32::Wide(
        ShownBoxText(text, monitor.rcWork.right - monitor.rcWork.left,
                     [&measure](std::string_view line) { return measure.Width(line); }));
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
    HWND owner = nullptr;
    if (request.Owner != nullptr) {
        if (auto* window = win32::WindowOfPeer(request.Owner->Peer())) {
            owner = window->RealHandle();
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
    {
        // Every other window of the program waits for the box too.
        const win32::OtherWindowsDisabled others(owner);
        MessageBoxW(owner, ShownText(request.Text, owner).c_str(),
                    win32::Wide(request.Caption).c_str(), flags);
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
