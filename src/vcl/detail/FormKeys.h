#pragma once

// The form's share of the keyboard: a key the focused control does not use
// itself goes to its form (Enter, Escape, the arrow keys).

class QKeyEvent;

namespace vcl {
class TForm;
class TWinControl;
} // namespace vcl

namespace vcl::detail {

// True when the form consumed the key.
bool FormKeyPress(TForm& form, TWinControl* focused, const QKeyEvent& event);

} // namespace vcl::detail
