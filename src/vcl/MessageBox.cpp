#include "vcl/MessageBox.h"

#include "vcl/Application.h"
#include "vcl/Backend.h"

namespace vcl {

int ShowMessageBox(const TMessageBoxRequest& request) {
    if (Application != nullptr && Application->MessageBoxHook()) {
        return Application->MessageBoxHook()(request);
    }
    return backend::ShowMessageBox(request);
}

} // namespace vcl
