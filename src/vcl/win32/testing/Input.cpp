// The test driver's input on Win32. Keys and the pointer go through an input
// queue of the tests' own that behaves as the system's does: each event is
// taken from it by whichever message loop runs (the toolkit's, a modal
// form's, a menu's), only once the messages posted before it are handled,
// and routed at that moment: a key to the focused control of its window, a
// pointer event to the window that the system's hit test finds at its point
// (a control on top, through transparent ones, the window holding the mouse
// capture), as the system's window messages. A window that a modal one
// disabled drops them. The messages then go through the toolkit's own loop
// handling (vcl::detail::FormKeyPress before dispatch) and the native
// controls' procedures. And what the system does itself: a control's own
// click, the close box, moving a window, the clipboard.

#include "vcl/Form.h"
#include "vcl/Menus.h"
#include "vcl/testing/Backend.h"
#include "vcl/win32/ClipboardText.h"
#include "vcl/win32/Handles.h"
#include "vcl/win32/MenuPeer.h"
#include "vcl/win32/Win32Graphics.h"
#include "vcl/win32/Win32Text.h"
#include "vcl/win32/testing/InputEvents.h"
#include "vcl/win32/testing/MessagePump.h"
#include "vcl/win32/testing/TestWindow.h"
#include "vcl/win32/testing/WindowFacts.h"

#include <algorithm>
#include <windows.h>

namespace vcl::testing::backend {

namespace {

using win32::WindowOf;
using win32::testing_detail::AddKeyPress;
using win32::testing_detail::AddText;
using win32::testing_detail::ClassOf;
using win32::testing_detail::FormOfWindow;
using win32::testing_detail::HandleWaiting;
using win32::testing_detail::InputEvent;
using win32::testing_detail::KeyWindowOf;
using win32::testing_detail::RatioOfWindow;
using win32::testing_detail::Send;
using win32::testing_detail::SendPointer;
using win32::testing_detail::TestWindow;

// The window a key goes to: that of `windowOf`, or none for where the focus
// is; false when `windowOf` has no window to take it.
bool KeyWindow(const TControl* windowOf, HWND& window) {
    window = windowOf != nullptr ? KeyWindowOf(*windowOf) : nullptr;
    return windowOf == nullptr || window != nullptr;
}

// Opens the clipboard, which another program (Wine's own clipboard manager
// among them) may hold open for a moment.
bool OpenTheClipboard() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (OpenClipboard(TestWindow::Get().Handle()) != 0) {
            return true;
        }
        Sleep(10);
    }
    return false;
}

} // namespace

void KeyPress(const TControl* windowOf, TKey key, TShiftState shift) {
    HWND window = nullptr;
    if (!KeyWindow(windowOf, window)) {
        return;
    }
    std::vector<InputEvent> events;
    AddKeyPress(events, window, key, shift);
    Send(events);
}

void TypeText(const TControl* windowOf, std::string_view text) {
    HWND window = nullptr;
    if (!KeyWindow(windowOf, window)) {
        return;
    }
    std::vector<InputEvent> events;
    AddText(events, window, text);
    Send(events);
}

void Pointer(const TControl& control, std::optional<TPoint> at,
             std::initializer_list<TPointerAction> actions) {
    SendPointer(control, at, actions);
}

TMenuItemPlace MenuItemPlace(const TMenuItem& item) {
    const TMainMenu* menu = item.Menu();
    const auto* peer =
        menu != nullptr ? dynamic_cast<const win32::MenuPeer*>(&menu->Peer()) : nullptr;
    if (peer == nullptr) {
        return {};
    }
    // The window showing the bar.
    struct Search {
        HMENU bar;
        HWND window;
    } search{peer->Handle(), nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND candidate, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            if (GetMenu(candidate) == s.bar) {
                s.window = candidate;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    const auto& items = menu->Items();
    const auto index = std::find(items.begin(), items.end(), &item) - items.begin();
    RECT place{};
    const TForm* form = FormOfWindow(search.window);
    if (form == nullptr ||
        GetMenuItemRect(search.window, search.bar, static_cast<UINT>(index), &place) == 0) {
        return {};
    }
    // A form's points are its client area's, above which the bar lies.
    POINT centre{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    ScreenToClient(search.window, &centre);
    const double ratio = RatioOfWindow(search.window);
    return {form, {win32::FromDevice(centre.x, ratio), win32::FromDevice(centre.y, ratio)}};
}

void NativeClick(const TControl& control) {
    HWND window = WindowOf(control);
    if (window == nullptr || IsWindowEnabled(window) == 0) {
        return;
    }
    if (ClassOf(window) == L"Button") {
        SendMessageW(window, BM_CLICK, 0, 0);
    } else {
        RECT client{};
        GetClientRect(window, &client);
        const LPARAM centre = MAKELPARAM(client.right / 2, client.bottom / 2);
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, centre);
        SendMessageW(window, WM_LBUTTONUP, 0, centre);
    }
    HandleWaiting();
}

void CloseWindow(const TForm& form) {
    if (HWND window = WindowOf(form)) {
        PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        HandleWaiting();
    }
}

void MoveWindow(const TForm& form, TPoint topLeft) {
    if (HWND window = WindowOf(form)) {
        SetWindowPos(window, nullptr, topLeft.X, topLeft.Y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        HandleWaiting();
    }
}

std::string ClipboardText() {
    if (!OpenTheClipboard()) {
        return {};
    }
    std::string text = win32::OpenClipboardText();
    CloseClipboard();
    return text;
}

void SetClipboardText(std::string_view text) {
    const std::wstring wide = win32::Wide(text);
    if (!OpenTheClipboard()) {
        return;
    }
    EmptyClipboard();
    if (HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t))) {
        auto* units = static_cast<wchar_t*>(GlobalLock(data));
        std::copy(wide.begin(), wide.end(), units);
        units[wide.size()] = L'\0';
        GlobalUnlock(data);
        if (SetClipboardData(CF_UNICODETEXT, data) == nullptr) {
            GlobalFree(data);
        }
    }
    CloseClipboard();
}

} // namespace vcl::testing::backend
