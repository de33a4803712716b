#pragma once

// Hands an address to the program the desktop associates with its scheme (the
// web browser for "http://", the mail program for "mailto:"), as it is.

#include <functional>
#include <string_view>

namespace vcl {

// Replaces the opener, so that a test can see each address handed over.
using TShellOpenHook = std::function<void(std::string_view address)>;

// Starts the opener and returns without waiting or looking at its result: an
// address nothing can open, or no opener at all, changes nothing here. The
// address reaches the opener byte for byte as one argument: no shell, no
// quoting, no re-encoding (a URL class would percent-encode spaces and
// non-ASCII letters).
void ShellOpen(std::string_view address);

} // namespace vcl
