#pragma once

// How the toolkit's message loops handle one message taken from the queue:
// a key pressed on a form's control goes to the form's keyboard rules first
// (FormKeyPress), anything else is translated and dispatched. The test
// interface handles the messages it waits for in the same way.

#include <windows.h>

namespace vcl::win32 {

void HandleMessage(const MSG& message);

} // namespace vcl::win32
