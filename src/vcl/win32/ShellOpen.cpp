#include "vcl/Backend.h"
#include "vcl/win32/Win32Text.h"

#include <windows.h>
#include <shellapi.h>

namespace vcl::backend {

void ShellOpen(std::string_view address) {
    // The address as it is: no quoting, no escaping; the result is not
    // looked at (the shell shows its own message).
    ShellExecuteW(GetDesktopWindow(), L"open", win32::Wide(address).c_str(), nullptr, nullptr,
                  SW_SHOWNORMAL);
}

} // namespace vcl::backend
