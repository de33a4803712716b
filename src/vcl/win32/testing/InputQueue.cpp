#include "vcl/win32/testing/InputQueue.h"

#include "vcl/win32/testing/HitTest.h"
#include "vcl/win32/testing/TestWindow.h"
#include "vcl/win32/testing/WindowFacts.h"

namespace vcl::win32::testing_detail {

namespace {

void SetKeyDown(BYTE (&state)[256], int key, bool down) {
    state[key] =
        down ? static_cast<BYTE>(state[key] | 0x80) : static_cast<BYTE>(state[key] & ~0x80);
}

void SetModifiers(TShiftState shift) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    const bool withShift = (shift & ssShift) != 0;
    const bool withCtrl = (shift & ssCtrl) != 0;
    const bool withAlt = (shift & ssAlt) != 0;
    const bool withMeta = (shift & ssMeta) != 0;
    SetKeyDown(state, VK_SHIFT, withShift);
    SetKeyDown(state, VK_LSHIFT, withShift);
    SetKeyDown(state, VK_CONTROL, withCtrl);
    SetKeyDown(state, VK_LCONTROL, withCtrl);
    SetKeyDown(state, VK_MENU, withAlt);
    SetKeyDown(state, VK_LMENU, withAlt);
    SetKeyDown(state, VK_LWIN, withMeta);
    SetKeyboardState(state);
}

void SetLeftButton(bool down) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    SetKeyDown(state, VK_LBUTTON, down);
    SetKeyboardState(state);
}

bool KeyDown(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

} // namespace

std::uint64_t InputQueue::Add(const std::vector<InputEvent>& events) {
    for (const InputEvent& event : events) {
        pending_.push_back(event);
    }
    queued_ += events.size();
    PostDelivery();
    return queued_;
}

void InputQueue::DeliverNext() {
    deliveryPosted_ = false;
    if (pending_.empty()) {
        return;
    }
    if (PostedMessageWaits()) {
        PostDelivery();
        return;
    }
    const InputEvent event = pending_.front();
    pending_.pop_front();
    ++delivered_;
    std::visit([this](const auto& e) { Deliver(e); }, event);
    if (!pending_.empty()) {
        PostDelivery();
    }
}

// A message posted before the next event: a character translated from
// the last key, a command, a call the program posted. Timers come after
// input, and a quit message waiting ends the loops: neither counts.
bool InputQueue::PostedMessageWaits() {
    constexpr UINT kSystemTimer = 0x0118; // the caret's blinking, the mouse's tracking
    MSG message{};
    return PeekMessageW(&message, nullptr, 0, 0,
                        PM_NOREMOVE | PM_NOYIELD | (QS_POSTMESSAGE << 16)) != 0 &&
           message.message != WM_QUIT && message.message != WM_TIMER &&
           message.message != kSystemTimer;
}

void InputQueue::Deliver(const KeyEvent& key) {
    SetModifiers(key.shift);
    HWND focus = GetFocus();
    HWND target = nullptr;
    if (key.window == nullptr) {
        target = focus != nullptr ? focus : GetActiveWindow();
    } else if (IsWindowVisible(key.window) != 0 && IsWindowEnabled(key.window) != 0) {
        target = focus != nullptr && (focus == key.window || IsChild(key.window, focus) != 0)
                     ? focus
                     : key.window;
    }
    if (target == nullptr) {
        return; // no window takes the keyboard, or a modal one blocks this one
    }
    const bool alt = (key.shift & ssAlt) != 0 || (key.key == VK_MENU && !key.up);
    const bool system = (alt || key.key == VK_MENU) && (key.shift & ssCtrl) == 0;
    const UINT message =
        key.up ? (system ? WM_SYSKEYUP : WM_KEYUP) : (system ? WM_SYSKEYDOWN : WM_KEYDOWN);
    // The repeat count, the scan code (for a typed character the
    // character itself), the extended-key flag, the context code (Alt
    // held), the previous state and the transition.
    const UINT scan =
        key.key == VK_PACKET ? key.character : MapVirtualKeyW(key.key, MAPVK_VK_TO_VSC) & 0xFF;
    LPARAM data = 1 | (static_cast<LPARAM>(scan) << 16);
    if (key.extended) {
        data |= LPARAM{1} << 24;
    }
    if (alt) {
        data |= LPARAM{1} << 29;
    }
    if (key.up) {
        data |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
    }
    PostMessageW(target, message, key.key, data);
}

void InputQueue::Deliver(const PointerEvent& pointer) {
    SetCursorPos(pointer.screen.x, pointer.screen.y);
    const bool press =
        pointer.kind == PointerEvent::Kind::Down || pointer.kind == PointerEvent::Kind::SecondDown;
    UINT raw = WM_MOUSEMOVE;
    if (press) {
        raw = WM_LBUTTONDOWN;
    } else if (pointer.kind == PointerEvent::Kind::Up) {
        raw = WM_LBUTTONUP;
    }
    Hit hit;
    if (HWND capture = GetCapture()) {
        // The window holding the capture takes every pointer event.
        hit = {capture, HTCLIENT};
    } else {
        hit = HitTest(pointer.window, pointer.screen);
        if (hit.window == nullptr) {
            return; // off the window
        }
        if (hit.area == HTERROR || hit.area == HTNOWHERE) {
            SendMessageW(hit.window, WM_SETCURSOR, reinterpret_cast<WPARAM>(hit.window),
                         MAKELPARAM(hit.area, raw));
            return;
        }
        if (press && !Activate(hit, raw)) {
            return;
        }
        SendMessageW(hit.window, WM_SETCURSOR, reinterpret_cast<WPARAM>(hit.window),
                     MAKELPARAM(hit.area, raw));
    }
    UINT message = raw;
    if (pointer.kind == PointerEvent::Kind::SecondDown && hit.window == lastPressed_ &&
        (GetClassLongPtrW(hit.window, GCL_STYLE) & CS_DBLCLKS) != 0) {
        message = WM_LBUTTONDBLCLK;
    }
    if (press) {
        lastPressed_ = hit.window;
    }
    SetLeftButton(press);
    if (hit.area != HTCLIENT) {
        // On the frame or the menu bar: the non-client messages.
        message += WM_NCMOUSEMOVE - WM_MOUSEMOVE;
        PostMessageW(hit.window, message, static_cast<WPARAM>(hit.area),
                     MAKELPARAM(pointer.screen.x, pointer.screen.y));
        return;
    }
    // A menu being tracked takes the pointer in screen coordinates.
    POINT client = pointer.screen;
    if (!InMenuMode()) {
        ScreenToClient(hit.window, &client);
    }
    WPARAM buttons = press ? MK_LBUTTON : 0;
    if (KeyDown(VK_SHIFT)) {
        buttons |= MK_SHIFT;
    }
    if (KeyDown(VK_CONTROL)) {
        buttons |= MK_CONTROL;
    }
    PostMessageW(hit.window, message, buttons, MAKELPARAM(client.x, client.y));
}

bool InputQueue::InMenuMode() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetCurrentThreadId(), &info) != 0 &&
           (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) != 0;
}

// A press on a window that is not the active one asks it whether it is
// to be activated, and whether the press goes on; false when it does not.
bool InputQueue::Activate(const Hit& hit, UINT raw) {
    HWND root = RootOf(hit.window);
    if (hit.window == GetActiveWindow()) {
        return true;
    }
    const LRESULT answer = SendMessageW(hit.window, WM_MOUSEACTIVATE,
                                        reinterpret_cast<WPARAM>(root), MAKELPARAM(hit.area, raw));
    switch (answer) {
    case MA_NOACTIVATEANDEAT:
        return false;
    case MA_NOACTIVATE:
        return true;
    case MA_ACTIVATEANDEAT:
        SetForegroundWindow(root);
        return false;
    default:
        if (GetActiveWindow() != root) {
            SetForegroundWindow(root);
            SetActiveWindow(root);
        }
        return GetActiveWindow() == root;
    }
}

void InputQueue::PostDelivery() {
    if (!deliveryPosted_) {
        deliveryPosted_ = true;
        PostMessageW(TestWindow::Get().Handle(), kDeliverInput, 0, 0);
    }
}

} // namespace vcl::win32::testing_detail
