#pragma once

// The form's share of the keyboard: Tab and Shift+Tab, and a key the focused
// control does not use itself (Enter, Escape, the arrow keys) go to its form.
// The backend calls it, through the event trap, for every key pressed on a
// form's controls, before the control sees the key.

#include "vcl/Keys.h"

namespace vcl {
class TForm;
class TWinControl;
} // namespace vcl

namespace vcl::detail {

// True when the form consumed the key. `shift` holds only Shift, Ctrl, Alt
// and Meta (the keypad is no modifier).
bool FormKeyPress(TForm& form, TWinControl* focused, TKey key, TShiftState shift);

} // namespace vcl::detail
