#pragma once
// Real input, as the keyboard and the mouse give it: SendInput into the
// desktop's input queue, which goes to the foreground window's thread.

#include <string_view>
#include <windows.h>

enum Modifiers : unsigned { kNoModifier = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

// Makes `window` the foreground window; false when it did not become it.
bool BringToFront(HWND window);
// Each character as a key of its own (KEYEVENTF_UNICODE).
void TypeText(std::wstring_view text);
void PressKey(WORD virtualKey, unsigned modifiers = kNoModifier);
// Moves the pointer to `screen` and waits until it stays there; false when
// it did not within the wait's limit.
bool PointerRestsAt(POINT screen);
// The pointer moved to `screen` and resting there, the left button pressed
// and released there.
void ClickAt(POINT screen);
POINT CentreOf(HWND window);
