#include "vcl/MessageBox.h"

#include "vcl/Application.h"
#include "vcl/Backend.h"

namespace vcl {

int ShowMessageBox(const TMessageBoxRequest& request) {
    if (Application != nullptr && Application->MessageBoxHook()) {
        return Application->MessageBoxHook()(request);
    }
    // A button held down or a drag in progress ends before the box opens.
    backend::ReleaseMouse();
    return backend::ShowMessageBox(request);
}

} // namespace vcl
