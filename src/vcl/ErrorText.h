#pragma once

// The texts of the two error displays.

#include <string>
#include <string_view>

namespace vcl {

// The standard error display's text: the message with "." appended when it is
// not empty and its last character's code is above that of the full stop
// (0x2E). A message ending in ".", "!", ")" or a blank stays as it is; one
// ending in a letter, a digit, "?" or a non-ASCII character (in UTF-8 its
// last byte is 0x80 or more) gets the full stop.
std::string WithFullStop(std::string_view message);

// The run time's report of an error that nothing else handled:
//   Exception EResNotFound in module paliwex at 00000000000123AB.
//   Resource TForm1 not found.
// The message gets "." unless it is empty or already ends in ".".
std::string UnhandledErrorText(std::string_view className, std::string_view module,
                               const void* address, std::string_view message);

} // namespace vcl
