/*
 * Builds the events a test's key presses, typing and pointer actions make, and feeds them to the
 * tests' input queue. AddKeyPress and AddText append KeyEvents to a caller's vector, and
 * SendPointer makes one PointerEvent per action at a single screen point. Send then hands the
 * batch to the InputQueue of TestWindow and handles messages until the queue's delivered count
 * reaches the batch's last number. The queue routes each event only when a message loop takes it,
 * so the window and point given here are where to aim, not where the event lands.
 */
#include "vcl/win32/testing/InputEvents.h"

#include "vcl/win32/Handles.h"
#include "vcl/win32/Win32Graphics.h"
#include "vcl/win32/Win32Text.h"
#include "vcl/win32/testing/MessagePump.h"
#include "vcl/win32/testing/TestWindow.h"
#include "vcl/win32/testing/WindowFacts.h"

#include <iterator>

namespace vcl::win32::testing_detail {

namespace {

struct VirtualKey {
    UINT code = 0;
    bool extended = false;
};

// Keys not listed fall through to their own numeric value. TKey::None gives code 0, which
// AddKeyPress reads as nothing to press.
VirtualKey VirtualKeyOf(TKey key) {
    switch (key) {
    case TKey::None:
        return {};
    case TKey::Backspace:
        return {VK_BACK};
    case TKey::Tab:
    // Backtab shares Tab's code; AddKeyPress adds Shift to it.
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
    case TKey::Insert:
        return {VK_INSERT, true};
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
// Example: ssCtrl | ssShift gives Ctrl down, Shift down, key down, key up, Shift up, Ctrl up.
constexpr ModifierKey kModifierKeys[] = {
    {ssCtrl, VK_CONTROL}, {ssShift, VK_SHIFT}, {ssAlt, VK_MENU}, {ssMeta, VK_LWIN}};

// The screen point of the control: its centre, or `at` from its top-left
// corner (a form's: its client area's).
POINT ScreenPoint(const TControl& control, std::optional<TPoint> at) {
    HWND window = WindowOf(control);
    RECT area{};
    // A form's `at` counts from its client area. MapWindowPoints with a count of 2 maps the RECT
    // as its two corner POINTs into screen coordinates.
    if (IsForm(control)) {
        GetClientRect(window, &area);
        MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&area), 2);
    } else {
        GetWindowRect(window, &area);
    }
    if (!at) {
        // Integer halving: an area spanning 100 to 181 gives 100 + 81 / 2 = 140.
        return {area.left + (area.right - area.left) / 2, area.top + (area.bottom - area.top) / 2};
    }
    const double ratio = RatioOfWindow(window);
    // `at` is in logical units; ToDevice scales it by the window's ratio into device pixels.
    return {area.left + win32::ToDevice(at->X, ratio), area.top + win32::ToDevice(at->Y, ratio)};
}

} // namespace

void Send(const std::vector<InputEvent>& events) {
    if (events.empty()) {
        return;
    }
    InputQueue& input = TestWindow::Get().Input();
    const std::uint64_t last = input.Add(events);
    // This waits for delivery only. The HandleWaiting after it handles the messages that
    // delivering the last event posted, so the test sees their effect.
    HandleUntil([&] { return input.Delivered() >= last; }, std::chrono::seconds(30));
    HandleWaiting();
}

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
            // `held` grows as each modifier goes down, so each event carries the modifiers held so
            // far, its own included.
            events.emplace_back(KeyEvent{window, m.key, false, m.key == VK_LWIN, 0, held});
        }
    }
    events.emplace_back(KeyEvent{window, virtualKey.code, false, virtualKey.extended, 0, held});
    events.emplace_back(KeyEvent{window, virtualKey.code, true, virtualKey.extended, 0, held});
    for (auto m = std::rbegin(kModifierKeys); m != std::rend(kModifierKeys); ++m) {
        if ((shift & m->flag) != 0) {
            // The flag is cleared before the key-up is added, so the release carries only the
            // modifiers still held.
            held &= ~static_cast<TShiftState>(m->flag);
            events.emplace_back(KeyEvent{window, m->key, true, m->key == VK_LWIN, 0, held});
        }
    }
}

void AddText(std::vector<InputEvent>& events, HWND window, std::string_view text) {
    for (const wchar_t unit : win32::Wide(text)) {
        // The UTF-16 unit travels in `character`, with no modifiers held.
        events.emplace_back(KeyEvent{window, VK_PACKET, false, false, unit, 0});
        events.emplace_back(KeyEvent{window, VK_PACKET, true, false, unit, 0});
    }
}

HWND KeyWindowOf(const TControl& control) {
    // Only the top-level window is named; at delivery the queue sends the key to the focused
    // control within it.
    return RootOf(WindowOf(control));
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
        // Each event is aimed at the root window; the hit test at delivery finds the child under
        // the point.
        events.emplace_back(PointerEvent{RootOf(window), screen, kind});
    }
    Send(events);
}

} // namespace vcl::win32::testing_detail
