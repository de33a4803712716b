/*
 * Shows the text in an OK-only box captioned with the application's title, or with an empty
 * caption when there is no application object.
 */
#include "vcl/ShowMessage.h"

#include "vcl/Application.h"
#include "vcl/MessageBox.h"

#include <utility>

namespace vcl {

void ShowMessage(std::string text) {
    ShowMessageBox({nullptr, std::move(text), Application != nullptr ? Application->Title() : "",
                    TMsgIcon::None, TMsgButtons::Ok});
}

} // namespace vcl
