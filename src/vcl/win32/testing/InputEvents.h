#pragma once

// The events a test's key presses, typing and pointer actions make, and
// their sending through the tests' input queue.

#include "vcl/Graphics.h"
#include "vcl/Keys.h"
#include "vcl/win32/testing/InputQueue.h"

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>
#include <windows.h>

namespace vcl {
class TControl;
}

namespace vcl::win32::testing_detail {

// Queues the events and handles messages until the last one was delivered
// and handled.
void Send(const std::vector<InputEvent>& events);

void AddKeyPress(std::vector<InputEvent>& events, HWND window, TKey key, TShiftState shift);

// Each UTF-16 unit as a key of its own, as the system types a character
// that no key of the keyboard gives: VK_PACKET, which the translation turns
// into the character.
void AddText(std::vector<InputEvent>& events, HWND window, std::string_view text);

// The window a key "on the window of `control`" is pressed on.
HWND KeyWindowOf(const TControl& control);

// The pointer events of `kinds` at the screen point of the control: its
// centre, or `at` from its top-left corner (a form's: its client area's).
void SendPointer(const TControl& control, std::optional<TPoint> at,
                 std::initializer_list<PointerEvent::Kind> kinds);

} // namespace vcl::win32::testing_detail
