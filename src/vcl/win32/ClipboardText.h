#pragma once

// The clipboard's text, read while the clipboard is open (OpenClipboard):
// empty when it holds none.

#include <string>

namespace vcl::win32 {

std::string OpenClipboardText();

} // namespace vcl::win32
