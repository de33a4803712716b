// The test interface on Win32. Keys and the pointer go through an input
// queue of the tests' own that behaves as the system's does: each event is
// taken from it by whichever message loop runs (the toolkit's, a modal
// form's, a menu's), only once the messages posted before it are handled,
// and routed at that moment: a key to the focused control of its window, a
// pointer event to the window that the system's hit test finds at its point
// (a control on top, through transparent ones, the window holding the mouse
// capture), as the system's window messages. A window that a modal one
// disabled drops them. The messages then go through the toolkit's own loop
// handling (vcl::detail::FormKeyPress before dispatch) and the native
// controls' procedures. What is read back is read from the windows: their
// styles, texts, fonts, menus and colours as they paint them.

#include "vcl/Testing.h"

#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Menus.h"
#include "vcl/detail/EventTrap.h"
#include "vcl/win32/ControlWindow.h"
#include "vcl/win32/Handles.h"
#include "vcl/win32/MenuPeer.h"
#include "vcl/win32/MessageLoop.h"
#include "vcl/win32/Win32Graphics.h"
#include "vcl/win32/Win32Text.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <variant>
#include <windows.h>

namespace vcl::testing {

namespace {

using Clock = std::chrono::steady_clock;
using win32::WindowOf;

// --- Windows and controls ---------------------------------------------------

win32::ControlWindow* ControlWindowOf(HWND window) {
    return dynamic_cast<win32::ControlWindow*>(win32::ObjectOf(window));
}

TControl* ControlOf(HWND window) {
    win32::ControlWindow* object = ControlWindowOf(window);
    return object != nullptr ? object->Control() : nullptr;
}

TForm* FormOfWindow(HWND window) {
    TControl* control = ControlOf(window);
    return control != nullptr ? control->AsForm() : nullptr;
}

bool IsForm(const TControl& control) {
    return const_cast<TControl&>(control).AsForm() != nullptr;
}

HWND RootOf(HWND window) {
    return window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr;
}

double RatioOfWindow(HWND window) {
    return win32::RatioOf(RootOf(window));
}

LONG StyleOf(HWND window) {
    return GetWindowLongW(window, GWL_STYLE);
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

TColor FromColorRef(COLORREF color) {
    return (static_cast<TColor>(GetRValue(color)) << 16) |
           (static_cast<TColor>(GetGValue(color)) << 8) | static_cast<TColor>(GetBValue(color));
}

// --- Handling messages ------------------------------------------------------

// Handles every message waiting now as the toolkit's loops do; false when the
// quit message came, which is posted again for the loop it ends.
bool HandleWaiting() {
    constexpr int kMostAtOnce = 100000; // a window repainting itself for ever
    MSG message{};
    for (int handled = 0;
         handled < kMostAtOnce && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0;
         ++handled) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        win32::HandleMessage(message);
    }
    return true;
}

// Handles messages until `done` holds or `limit` passed.
bool HandleUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    for (;;) {
        if (done()) {
            return true;
        }
        const bool quit = !HandleWaiting();
        if (done()) {
            return true;
        }
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            return false;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        if (quit) {
            // Only the messages posted before the quit message still come.
            Sleep(static_cast<DWORD>(std::min<long long>(left.count(), 5)));
        } else {
            MsgWaitForMultipleObjectsEx(0, nullptr,
                                        static_cast<DWORD>(std::min<long long>(left.count(), 50)),
                                        QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        }
    }
}

// --- The input queue --------------------------------------------------------

// A key pressed or released: on `window` (to its focused control), or where
// the focus is when `window` is nullptr.
struct KeyEvent {
    HWND window;
    UINT key;
    bool up;
    bool extended;
    wchar_t character; // VK_PACKET's
    TShiftState shift; // the modifier keys held meanwhile
};

// The pointer at a point of the screen, delivered through `window`; the left
// button going down (the second press of a double click) or up there.
struct PointerEvent {
    enum Kind { Move, Down, SecondDown, Up };
    HWND window;
    POINT screen;
    Kind kind;
};

using InputEvent = std::variant<KeyEvent, PointerEvent>;

constexpr UINT kDeliverInput = WM_APP + 20;
constexpr UINT kRunLater = WM_APP + 21;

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

// Whether the window holds the screen point for the pointer: it is visible,
// the point is within its rectangle and its shape, and it is no disabled
// child window (those the pointer passes through, to the window beneath).
bool Holds(HWND window, POINT screen) {
    const LONG style = StyleOf(window);
    if ((style & WS_VISIBLE) == 0 ||
        (style & (WS_POPUP | WS_CHILD | WS_DISABLED)) == (WS_CHILD | WS_DISABLED)) {
        return false;
    }
    RECT place{};
    GetWindowRect(window, &place);
    if (PtInRect(&place, screen) == 0) {
        return false;
    }
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    const bool inside = GetWindowRgn(window, shape) == ERROR ||
                        PtInRegion(shape, screen.x - place.left, screen.y - place.top) != 0;
    DeleteObject(shape);
    return inside;
}

bool InClientArea(HWND window, POINT screen) {
    RECT client{};
    GetClientRect(window, &client);
    POINT point = screen;
    ScreenToClient(window, &point);
    return PtInRect(&client, point) != 0;
}

// The windows on `parent` that hold the point, as the system lists them for
// its hit test: the one on top first, each one's own windows before it.
void CollectAt(HWND parent, POINT screen, std::vector<HWND>& found) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (!Holds(child, screen)) {
            continue;
        }
        if (InClientArea(child, screen)) {
            CollectAt(child, screen, found);
        }
        found.push_back(child);
    }
}

struct Hit {
    HWND window = nullptr;
    LRESULT area = HTNOWHERE;
};

// The window of `root` the pointer is over at the point, and the part of it:
// the first that holds the point and does not answer that it is transparent
// there. A disabled root is hit as an error: the input goes nowhere.
Hit HitTest(HWND root, POINT screen) {
    if (!Holds(root, screen)) {
        return {};
    }
    std::vector<HWND> found;
    if ((StyleOf(root) & WS_DISABLED) == 0 && InClientArea(root, screen)) {
        CollectAt(root, screen, found);
    }
    found.push_back(root);
    for (HWND window : found) {
        if ((StyleOf(window) & WS_DISABLED) != 0) {
            return {window, HTERROR};
        }
        const LRESULT area = SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        if (area != HTTRANSPARENT) {
            return {window, area};
        }
    }
    return {};
}

class InputQueue {
public:
    // Queues the events; returns the number the last one will have.
    std::uint64_t Add(const std::vector<InputEvent>& events) {
        for (const InputEvent& event : events) {
            pending_.push_back(event);
        }
        queued_ += events.size();
        PostDelivery();
        return queued_;
    }
    std::uint64_t Delivered() const noexcept { return delivered_; }

    // The next event, once no posted message waits before it.
    void DeliverNext() {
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

private:
    void PostDelivery();

    // A message posted before the next event: a character translated from
    // the last key, a command, a call the program posted. Timers come after
    // input, and a quit message waiting ends the loops: neither counts.
    static bool PostedMessageWaits() {
        constexpr UINT kSystemTimer = 0x0118; // the caret's blinking, the mouse's tracking
        MSG message{};
        return PeekMessageW(&message, nullptr, 0, 0,
                            PM_NOREMOVE | PM_NOYIELD | (QS_POSTMESSAGE << 16)) != 0 &&
               message.message != WM_QUIT && message.message != WM_TIMER &&
               message.message != kSystemTimer;
    }

    static void Deliver(const KeyEvent& key) {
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

    void Deliver(const PointerEvent& pointer) {
        SetCursorPos(pointer.screen.x, pointer.screen.y);
        const bool press =
            pointer.kind == PointerEvent::Down || pointer.kind == PointerEvent::SecondDown;
        UINT raw = WM_MOUSEMOVE;
        if (press) {
            raw = WM_LBUTTONDOWN;
        } else if (pointer.kind == PointerEvent::Up) {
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
        if (pointer.kind == PointerEvent::SecondDown && hit.window == lastPressed_ &&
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

    static bool InMenuMode() {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(GetCurrentThreadId(), &info) != 0 &&
               (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) != 0;
    }

    // A press on a window that is not the active one asks it whether it is
    // to be activated, and whether the press goes on; false when it does not.
    static bool Activate(const Hit& hit, UINT raw) {
        HWND root = RootOf(hit.window);
        if (hit.window == GetActiveWindow()) {
            return true;
        }
        const LRESULT answer =
            SendMessageW(hit.window, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(root),
                         MAKELPARAM(hit.area, raw));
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

    std::deque<InputEvent> pending_;
    std::uint64_t queued_ = 0;
    std::uint64_t delivered_ = 0;
    bool deliveryPosted_ = false;
    HWND lastPressed_ = nullptr;
};

// --- The tests' own window --------------------------------------------------

// A message-only window: every loop of the thread dispatches what is posted
// to it and its timers, a modal form's and a menu's too. It owns the input
// queue and the calls waiting to run; the first use makes it.
class TestWindow {
public:
    TestWindow() = default;
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    static TestWindow& Get() {
        HWND window = nullptr;
        // This thread's; another program's tests may have one too.
        do {
            window = FindWindowExW(HWND_MESSAGE, window, kClassName, nullptr);
        } while (window != nullptr &&
                 GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId());
        if (window == nullptr) {
            window = Create();
        }
        return *reinterpret_cast<TestWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    }

    HWND Handle() const noexcept { return hwnd_; }
    InputQueue& Input() noexcept { return input_; }

    void Later(std::function<void()> call, int ms) {
        const UINT_PTR id = ++lastId_;
        calls_.emplace(id, std::move(call));
        if (ms <= 0) {
            PostMessageW(hwnd_, kRunLater, id, 0);
        } else {
            SetTimer(hwnd_, id, static_cast<UINT>(ms), nullptr);
        }
    }

private:
    static constexpr wchar_t kClassName[] = L"PaliwexTesting";

    static HWND Create() {
        HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &Procedure;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = kClassName;
        RegisterClassExW(&windowClass);
        auto object = std::make_unique<TestWindow>();
        HWND window = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      instance, nullptr);
        object->hwnd_ = window;
        // The window owns its object from now on (WM_NCDESTROY).
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object.release()));
        return window;
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* object = reinterpret_cast<TestWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (object == nullptr) {
            return DefWindowProcW(window, message, wParam, lParam);
        }
        switch (message) {
        case kDeliverInput:
            object->input_.DeliverNext();
            return 0;
        case kRunLater:
            object->Run(static_cast<UINT_PTR>(wParam));
            return 0;
        case WM_TIMER:
            KillTimer(window, wParam);
            object->Run(static_cast<UINT_PTR>(wParam));
            return 0;
        case WM_NCDESTROY: {
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            const std::unique_ptr<TestWindow> owned(object);
            return DefWindowProcW(window, message, wParam, lParam);
        }
        default:
            return DefWindowProcW(window, message, wParam, lParam);
        }
    }

    void Run(UINT_PTR id) {
        const auto found = calls_.find(id);
        if (found == calls_.end()) {
            return;
        }
        const std::function<void()> call = std::move(found->second);
        calls_.erase(found);
        detail::Guarded(call);
    }

    HWND hwnd_ = nullptr;
    InputQueue input_;
    std::map<UINT_PTR, std::function<void()>> calls_;
    UINT_PTR lastId_ = 0;
};

void InputQueue::PostDelivery() {
    if (!deliveryPosted_) {
        deliveryPosted_ = true;
        PostMessageW(TestWindow::Get().Handle(), kDeliverInput, 0, 0);
    }
}

// Queues the events and handles messages until the last one was delivered
// and handled.
void Send(const std::vector<InputEvent>& events) {
    if (events.empty()) {
        return;
    }
    InputQueue& input = TestWindow::Get().Input();
    const std::uint64_t last = input.Add(events);
    HandleUntil([&] { return input.Delivered() >= last; }, std::chrono::seconds(30));
    HandleWaiting();
}

// --- Keys -------------------------------------------------------------------

struct VirtualKey {
    UINT code = 0;
    bool extended = false;
};

VirtualKey VirtualKeyOf(TKey key) {
    switch (key) {
    case TKey::None:
        return {};
    case TKey::Backspace:
        return {VK_BACK};
    case TKey::Tab:
    case TKey::Backtab:
        return {VK_TAB};
    case TKey::Return:
        return {VK_RETURN};
    case TKey::Escape:
        return {VK_ESCAPE};
    case TKey::Space:
        return {VK_SPACE};
    case TKey::Left:
        return {VK_LEFT, true};
    case TKey::Up:
        return {VK_UP, true};
    case TKey::Right:
        return {VK_RIGHT, true};
    case TKey::Down:
        return {VK_DOWN, true};
    case TKey::Enter:
        return {VK_RETURN, true}; // the keypad's Enter is the extended Return
    case TKey::Delete:
        return {VK_DELETE, true};
    case TKey::Home:
        return {VK_HOME, true};
    case TKey::End:
        return {VK_END, true};
    }
    // Letters and digits: their virtual-key codes are their upper-case codes.
    return {static_cast<UINT>(key)};
}

// The modifier keys pressed in this order before the key, released in the
// other order after it.
struct ModifierKey {
    TShiftFlag flag;
    UINT key;
};
constexpr ModifierKey kModifierKeys[] = {
    {ssCtrl, VK_CONTROL}, {ssShift, VK_SHIFT}, {ssAlt, VK_MENU}, {ssMeta, VK_LWIN}};

void AddKeyPress(std::vector<InputEvent>& events, HWND window, TKey key, TShiftState shift) {
    const VirtualKey virtualKey = VirtualKeyOf(key);
    if (virtualKey.code == 0) {
        return;
    }
    if (key == TKey::Backtab) {
        shift |= ssShift;
    }
    TShiftState held = 0;
    for (const ModifierKey& m : kModifierKeys) {
        if ((shift & m.flag) != 0) {
            held |= m.flag;
            events.emplace_back(KeyEvent{window, m.key, false, m.key == VK_LWIN, 0, held});
        }
    }
    events.emplace_back(KeyEvent{window, virtualKey.code, false, virtualKey.extended, 0, held});
    events.emplace_back(KeyEvent{window, virtualKey.code, true, virtualKey.extended, 0, held});
    for (auto m = std::rbegin(kModifierKeys); m != std::rend(kModifierKeys); ++m) {
        if ((shift & m->flag) != 0) {
            held &= ~static_cast<TShiftState>(m->flag);
            events.emplace_back(KeyEvent{window, m->key, true, m->key == VK_LWIN, 0, held});
        }
    }
}

// Each UTF-16 unit as a key of its own, as the system types a character
// that no key of the keyboard gives: VK_PACKET, which the translation turns
// into the character.
void AddText(std::vector<InputEvent>& events, HWND window, std::string_view text) {
    for (const wchar_t unit : win32::Wide(text)) {
        events.emplace_back(KeyEvent{window, VK_PACKET, false, false, unit, 0});
        events.emplace_back(KeyEvent{window, VK_PACKET, true, false, unit, 0});
    }
}

// The window a key "on the window of `control`" is pressed on.
HWND KeyWindowOf(const TControl& control) {
    return RootOf(WindowOf(control));
}

// --- The pointer ------------------------------------------------------------

// The screen point of the control: its centre, or `at` from its top-left
// corner (a form's: its client area's).
POINT ScreenPoint(const TControl& control, std::optional<TPoint> at) {
    HWND window = WindowOf(control);
    RECT area{};
    if (IsForm(control)) {
        GetClientRect(window, &area);
        MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&area), 2);
    } else {
        GetWindowRect(window, &area);
    }
    if (!at) {
        return {area.left + (area.right - area.left) / 2, area.top + (area.bottom - area.top) / 2};
    }
    const double ratio = RatioOfWindow(window);
    return {area.left + win32::ToDevice(at->X, ratio), area.top + win32::ToDevice(at->Y, ratio)};
}

void SendPointer(const TControl& control, std::optional<TPoint> at,
                 std::initializer_list<PointerEvent::Kind> kinds) {
    HWND window = WindowOf(control);
    if (window == nullptr) {
        return;
    }
    const POINT screen = ScreenPoint(control, at);
    std::vector<InputEvent> events;
    for (const PointerEvent::Kind kind : kinds) {
        events.emplace_back(PointerEvent{RootOf(window), screen, kind});
    }
    Send(events);
}

// --- Read-backs -------------------------------------------------------------

// The font the window draws its text in: the one it was given, or for a
// window of the toolkit's own the one it measures and draws with.
HFONT FontOf(const TControl& control) {
    HWND window = WindowOf(control);
    if (window != nullptr) {
        if (auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0))) {
            return font;
        }
    }
    win32::ControlWindow* object = win32::WindowOfPeer(control.Peer());
    return object != nullptr ? object->ShownFont() : nullptr;
}

// A device context of the screen with the control's font selected.
class FontContext {
public:
    explicit FontContext(const TControl& control)
        : dc_(GetDC(nullptr)), previous_(SelectObject(dc_, FontOf(control))) {}
    ~FontContext() {
        SelectObject(dc_, previous_);
        ReleaseDC(nullptr, dc_);
    }
    FontContext(const FontContext&) = delete;
    FontContext& operator=(const FontContext&) = delete;
    HDC Handle() const noexcept { return dc_; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

double RatioOfControl(const TControl& control) {
    win32::ControlWindow* object = win32::WindowOfPeer(control.Peer());
    return object != nullptr ? object->Ratio() : 1.0;
}

// The text colour a child control's parent gives it to paint with, as the
// control asks for it before it paints.
TColor ParentTextColor(HWND window, UINT request) {
    HDC dc = CreateCompatibleDC(nullptr);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SendMessageW(GetParent(window), request, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(window));
    const COLORREF color = GetTextColor(dc);
    DeleteDC(dc);
    return FromColorRef(color);
}

// The colour an owner-drawn button's caption is painted in: its parent draws
// it once into a bitmap of its own size.
TColor OwnerDrawnTextColor(HWND window) {
    RECT place{};
    GetClientRect(window, &place);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap =
        CreateCompatibleBitmap(screen, std::max(1L, place.right), std::max(1L, place.bottom));
    HGDIOBJ previous = SelectObject(dc, bitmap);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = IsWindowEnabled(window) != 0 ? 0 : ODS_DISABLED;
    item.hwndItem = window;
    item.hDC = dc;
    item.rcItem = place;
    SendMessageW(GetParent(window), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    const COLORREF color = GetTextColor(dc);
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return FromColorRef(color);
}

struct Selection {
    DWORD start = 0;
    DWORD end = 0;
};

Selection SelectionOf(HWND edit) {
    Selection selection;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start),
                 reinterpret_cast<LPARAM>(&selection.end));
    return selection;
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

// Windows always has a desktop to show windows on: there is no display to
// choose. (Under Wine it is the X server the environment names; the tests'
// stage gives it a virtual one.)
void UseHeadlessDisplay() {}

void PressKey(TKey key, TShiftState shift) {
    std::vector<InputEvent> events;
    AddKeyPress(events, nullptr, key, shift);
    Send(events);
}

void PressKey(const TControl& control, TKey key, TShiftState shift) {
    HWND window = KeyWindowOf(control);
    if (window == nullptr) {
        return;
    }
    std::vector<InputEvent> events;
    AddKeyPress(events, window, key, shift);
    Send(events);
}

void TypeText(std::string_view text) {
    std::vector<InputEvent> events;
    AddText(events, nullptr, text);
    Send(events);
}

void TypeText(const TControl& control, std::string_view text) {
    HWND window = KeyWindowOf(control);
    if (window == nullptr) {
        return;
    }
    std::vector<InputEvent> events;
    AddText(events, window, text);
    Send(events);
}

void MoveMouse(const TControl& control, std::optional<TPoint> at) {
    SendPointer(control, at, {PointerEvent::Move});
}

void Click(const TControl& control, std::optional<TPoint> at) {
    SendPointer(control, at, {PointerEvent::Move, PointerEvent::Down, PointerEvent::Up});
}

void DoubleClick(const TControl& control, std::optional<TPoint> at) {
    SendPointer(control, at,
                {PointerEvent::Move, PointerEvent::Down, PointerEvent::Up, PointerEvent::SecondDown,
                 PointerEvent::Up});
}

void MouseDown(const TControl& control, std::optional<TPoint> at) {
    SendPointer(control, at, {PointerEvent::Move, PointerEvent::Down});
}

void MouseUp(const TControl& control, std::optional<TPoint> at) {
    SendPointer(control, at, {PointerEvent::Move, PointerEvent::Up});
}

void PointerArrives(const TForm& form) {
    SendPointer(form, TPoint{1, 1}, {PointerEvent::Move});
}

void ClickMenuItem(const TMenuItem& item) {
    const TMainMenu* menu = item.Menu();
    const auto* peer =
        menu != nullptr ? dynamic_cast<const win32::MenuPeer*>(&menu->Peer()) : nullptr;
    if (peer == nullptr) {
        return;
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
    if (search.window == nullptr ||
        GetMenuItemRect(search.window, search.bar, static_cast<UINT>(index), &place) == 0) {
        return;
    }
    const POINT centre{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    std::vector<InputEvent> events;
    for (const auto kind : {PointerEvent::Move, PointerEvent::Down, PointerEvent::Up}) {
        events.emplace_back(PointerEvent{search.window, centre, kind});
    }
    Send(events);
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

TWinControl* FocusedControl() {
    return dynamic_cast<TWinControl*>(ControlOf(GetFocus()));
}

TForm* ActiveForm() {
    return FormOfWindow(GetActiveWindow());
}

TForm* ModalForm() {
    return FormOfWindow(win32::ModalFormWindow());
}

bool ModalWindowOpen() {
    if (win32::ModalFormWindow() != nullptr) {
        return true;
    }
    // A message box: the system's dialog class.
    bool box = false;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            if (IsWindowVisible(window) != 0 && ClassOf(window) == L"#32770") {
                *reinterpret_cast<bool*>(data) = true;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&box));
    return box;
}

bool WaitForActive(const TForm& form) {
    HWND window = WindowOf(form);
    return HandleUntil(
        [window] { return IsWindowVisible(window) != 0 && GetActiveWindow() == window; },
        std::chrono::seconds(5));
}

bool WaitFor(const std::function<bool()>& done, int ms) {
    return HandleUntil(done, std::chrono::milliseconds(ms));
}

void ProcessEvents() {
    HandleWaiting();
}

void Later(std::function<void()> call, int ms) {
    TestWindow::Get().Later(std::move(call), ms);
}

std::string ClipboardText() {
    std::string text;
    if (!OpenTheClipboard()) {
        return text;
    }
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = win32::Utf8(units);
            GlobalUnlock(data);
        }
    }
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

bool ShownVisible(const TControl& control) {
    HWND window = WindowOf(control);
    return window != nullptr && IsWindowVisible(window) != 0;
}

bool ShownEnabled(const TControl& control) {
    HWND window = WindowOf(control);
    if (window == nullptr) {
        return false;
    }
    // A control on a disabled one takes no input either; a window that a
    // modal one disabled still shows its controls enabled.
    HWND root = RootOf(window);
    for (HWND w = window; w != nullptr; w = w == root ? nullptr : GetParent(w)) {
        if (IsWindowEnabled(w) == 0) {
            return w == root && w != window;
        }
    }
    return true;
}

TBounds ShownBounds(const TControl& control) {
    HWND window = WindowOf(control);
    if (window == nullptr) {
        return {};
    }
    const double ratio = RatioOfWindow(window);
    RECT place{};
    GetWindowRect(window, &place);
    if (IsForm(control)) {
        RECT client{};
        GetClientRect(window, &client);
        return {place.left, place.top, win32::FromDevice(client.right, ratio),
                win32::FromDevice(client.bottom, ratio)};
    }
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return {win32::FromDevice(place.left, ratio), win32::FromDevice(place.top, ratio),
            win32::FromDevice(place.right - place.left, ratio),
            win32::FromDevice(place.bottom - place.top, ratio)};
}

TPoint ShownOrigin(const TControl& control) {
    const TForm* form = control.Form();
    HWND window = WindowOf(control);
    if (form == nullptr || form == &control || window == nullptr) {
        return {};
    }
    RECT place{};
    GetWindowRect(window, &place);
    POINT origin{place.left, place.top};
    ScreenToClient(win32::ClientAreaOf(*form), &origin);
    const double ratio = RatioOfWindow(window);
    return {win32::FromDevice(origin.x, ratio), win32::FromDevice(origin.y, ratio)};
}

const TControl* ControlAt(const TForm& form, TPoint point) {
    HWND client = win32::ClientAreaOf(form);
    if (client == nullptr) {
        return nullptr;
    }
    const double ratio = RatioOfWindow(client);
    POINT screen{win32::ToDevice(point.X, ratio), win32::ToDevice(point.Y, ratio)};
    ClientToScreen(client, &screen);
    // The topmost visible window whose rectangle holds the point, then the
    // topmost of its own, and so on.
    const TControl* found = nullptr;
    for (HWND parent = client; parent != nullptr;) {
        HWND next = nullptr;
        for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            RECT place{};
            GetWindowRect(child, &place);
            if ((StyleOf(child) & WS_VISIBLE) != 0 && PtInRect(&place, screen) != 0) {
                next = child;
                break;
            }
        }
        if (next != nullptr) {
            if (const TControl* control = ControlOf(next)) {
                found = control;
            }
        }
        parent = next;
    }
    return found;
}

std::string ShownCaption(const TControl& control) {
    HWND window = WindowOf(control);
    return window != nullptr ? win32::Utf8(WindowText(window)) : std::string();
}

// A window has no name of its own on Windows: the names are those its
// object carries for the control.
std::string ShownName(const TControl& control) {
    const win32::ControlWindow* object = win32::WindowOfPeer(control.Peer());
    return object != nullptr ? object->Name() : std::string();
}

std::string ShownAccessibleName(const TControl& control) {
    const win32::ControlWindow* object = win32::WindowOfPeer(control.Peer());
    return object != nullptr ? object->AccessibleName() : std::string();
}

TSize ShownTextExtent(const TControl& control, std::string_view text) {
    const std::wstring wide = win32::Wide(text);
    const FontContext context(control);
    SIZE size{};
    GetTextExtentPoint32W(context.Handle(), wide.c_str(), static_cast<int>(wide.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context.Handle(), &metrics);
    const double ratio = RatioOfControl(control);
    return {win32::FromDevice(size.cx, ratio), win32::FromDevice(metrics.tmHeight, ratio)};
}

TColor ShownTextColor(const TControl& control) {
    HWND window = WindowOf(control);
    if (window == nullptr || GetParent(window) == nullptr) {
        return FromColorRef(GetSysColor(COLOR_WINDOWTEXT));
    }
    const std::wstring kind = ClassOf(window);
    const LONG style = StyleOf(window);
    if (kind == L"Edit") {
        // A read-only or disabled edit is painted as a static text is.
        const bool asStatic = (style & ES_READONLY) != 0 || IsWindowEnabled(window) == 0;
        return ParentTextColor(window, asStatic ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
    }
    if (kind == L"Button") {
        switch (style & BS_TYPEMASK) {
        case BS_OWNERDRAW:
            return OwnerDrawnTextColor(window);
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            // The system paints a push button's caption in its own colour.
            return FromColorRef(
                GetSysColor(IsWindowEnabled(window) != 0 ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        default:
            return ParentTextColor(window, WM_CTLCOLORSTATIC); // radio buttons, group boxes
        }
    }
    return ParentTextColor(window, WM_CTLCOLORSTATIC);
}

TFont ShownFont(const TControl& control) {
    const FontContext context(control);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(context.Handle(), static_cast<int>(std::size(face)), face);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context.Handle(), &metrics);
    LOGFONTW requested{};
    GetObjectW(GetCurrentObject(context.Handle(), OBJ_FONT), sizeof requested, &requested);
    TFont shown;
    shown.Name = win32::Utf8(face);
    shown.Height =
        win32::FromDevice(metrics.tmHeight - metrics.tmInternalLeading, RatioOfControl(control));
    shown.Style =
        (metrics.tmWeight >= FW_BOLD ? TFontStyles{fsBold} : 0u) |
        (metrics.tmItalic != 0 ? TFontStyles{fsItalic} : 0u) |
        (metrics.tmUnderlined != 0 || requested.lfUnderline != 0 ? TFontStyles{fsUnderline} : 0u) |
        (metrics.tmStruckOut != 0 || requested.lfStrikeOut != 0 ? TFontStyles{fsStrikeOut} : 0u);
    return shown;
}

TCursor ShownCursor(const TControl& control) {
    HWND window = WindowOf(control);
    if (window == nullptr) {
        // No window shows it yet: the shape its window will take.
        win32::ControlWindow* object = win32::WindowOfPeer(control.Peer());
        return object != nullptr ? object->Pointer() : TCursor::crDefault;
    }
    // The shape the window sets when the pointer comes over its client area.
    HCURSOR before = GetCursor();
    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    HCURSOR shown = GetCursor();
    SetCursor(before);
    return shown == LoadCursorW(nullptr, IDC_HAND) ? TCursor::crHandPoint : TCursor::crDefault;
}

std::string SelectedText(const TEdit& edit) {
    HWND window = WindowOf(edit);
    if (window == nullptr) {
        return {};
    }
    const Selection selection = SelectionOf(window);
    const std::wstring text = WindowText(window);
    const size_t start = std::min<size_t>(selection.start, text.size());
    const size_t end = std::min<size_t>(selection.end, text.size());
    return win32::Utf8(std::wstring_view(text).substr(start, end > start ? end - start : 0));
}

int CursorPosition(const TEdit& edit) {
    HWND window = WindowOf(edit);
    if (window == nullptr) {
        return 0;
    }
    const Selection selection = SelectionOf(window);
    if (selection.start == selection.end || GetFocus() != window) {
        return static_cast<int>(selection.end);
    }
    // The caret is at one end of the selection: the one where it is drawn.
    POINT caret{};
    GetCaretPos(&caret);
    const LRESULT startPlace = SendMessageW(window, EM_POSFROMCHAR, selection.start, 0);
    return static_cast<int>(static_cast<short>(LOWORD(startPlace)) == caret.x ? selection.start
                                                                              : selection.end);
}

TShownFrame ShownFrame(const TForm& form) {
    HWND window = WindowOf(form);
    if (window == nullptr) {
        return {};
    }
    const LONG style = StyleOf(window);
    const LONG exStyle = GetWindowLongW(window, GWL_EXSTYLE);
    // The boxes come with the window menu; the close box is its, unless the
    // class leaves it out.
    const bool systemMenu = (style & WS_SYSMENU) != 0;
    const bool noClose = (GetClassLongPtrW(window, GCL_STYLE) & CS_NOCLOSE) != 0;
    return {
        .Dialog = (exStyle & WS_EX_DLGMODALFRAME) != 0,
        .TitleBar = (style & WS_CAPTION) == WS_CAPTION,
        .SystemMenu = systemMenu,
        .CloseBox = systemMenu && !noClose,
        .MinimizeBox = systemMenu && (style & WS_MINIMIZEBOX) != 0,
        .MaximizeBox = systemMenu && (style & WS_MAXIMIZEBOX) != 0,
        .HelpBox = systemMenu && (exStyle & WS_EX_CONTEXTHELP) != 0,
        .FixedSize = (style & WS_THICKFRAME) == 0,
    };
}

std::vector<TShownMenuEntry> ShownMenuBar(const TForm& form) {
    std::vector<TShownMenuEntry> entries;
    HMENU bar = win32::MenuOf(form);
    if (bar == nullptr) {
        return entries;
    }
    const int count = GetMenuItemCount(bar);
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = text;
        info.cch = static_cast<UINT>(std::size(text));
        if (GetMenuItemInfoW(bar, static_cast<UINT>(i), TRUE, &info) != 0) {
            entries.push_back({win32::Utf8(text), info.hSubMenu != nullptr});
        }
    }
    return entries;
}

void MoveWindow(const TForm& form, TPoint topLeft) {
    if (HWND window = WindowOf(form)) {
        SetWindowPos(window, nullptr, topLeft.X, topLeft.Y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        HandleWaiting();
    }
}

} // namespace vcl::testing
