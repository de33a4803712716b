#pragma once

// The plain message box: the text, the application's title as caption, no
// icon and one OK button, centred on the screen. Returns once it is closed.

#include <string>

namespace vcl {

void ShowMessage(std::string text);

} // namespace vcl
