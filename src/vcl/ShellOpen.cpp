/*
 * Hands the address to the application's hook when one is set, and otherwise, or when there is no
 * application object, to the backend's opener.
 */
#include "vcl/ShellOpen.h"

#include "vcl/Application.h"
#include "vcl/Backend.h"

namespace vcl {

void ShellOpen(std::string_view address) {
    if (Application != nullptr && Application->ShellOpenHook()) {
        Application->ShellOpenHook()(address);
        return;
    }
    backend::ShellOpen(address);
}

} // namespace vcl
