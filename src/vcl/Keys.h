#pragma once

// Keys and modifier keys as the toolkit's rules and its tests name them,
// whatever the platform's own codes. Letters and digits are their upper-case
// ASCII codes (TKey('A')).

namespace vcl {

enum class TKey : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Left = 0x100,
    Up,
    Right,
    Down,
    Enter, // the keypad's
    Delete,
    Home,
    End,
    Insert,
    Backtab, // Shift+Tab as some platforms report it
};

enum TShiftFlag : unsigned { ssShift = 1, ssCtrl = 2, ssAlt = 4, ssMeta = 8 };
using TShiftState = unsigned;

} // namespace vcl
