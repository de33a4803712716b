#pragma once

// The one way the program shows a message box. A test installs a hook with
// TApplication::SetMessageBoxHook to read each box and answer it.

#include <functional>
#include <string>

namespace vcl {

class TForm;

enum class TMsgIcon { None, Error };
enum class TMsgButtons { Ok };

inline constexpr int idOk = 1;

struct TMessageBoxRequest {
    TForm* Owner = nullptr; // none: centred on the screen
    std::string Text;
    std::string Caption;
    TMsgIcon Icon = TMsgIcon::None;
    TMsgButtons Buttons = TMsgButtons::Ok;
};

using TMessageBoxHook = std::function<int(const TMessageBoxRequest&)>;

// Shows the box modally, every other window disabled meanwhile, and returns
// the button chosen (idOk).
int ShowMessageBox(const TMessageBoxRequest& request);

} // namespace vcl
