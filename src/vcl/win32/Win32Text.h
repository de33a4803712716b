#pragma once

// The program's texts are UTF-8; the Win32 API's are UTF-16. Every text
// crosses that edge through these two.

#include <string>
#include <string_view>

namespace vcl::win32 {

std::wstring Wide(std::string_view text);
std::string Utf8(std::wstring_view text);

} // namespace vcl::win32
