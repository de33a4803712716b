#include "vcl/Backend.h"
#include "vcl/win32/Win32Text.h"

#include <windows.h>

#include <shellapi.h>

namespace vcl::backend {

namespace {

// shell32 and the libraries it brings (the COM run time among them) are
// loaded when an address is first opened, not at every start of the program.
decltype(&ShellExecuteW) ShellExecuteEntry() {
    static const auto entry = [] {
        // Kept loaded: the shell may go on working for the program.
        HMODULE module = LoadLibraryW(L"shell32.dll");
        return module != nullptr
                   ? reinterpret_cast<decltype(&ShellExecuteW)>(
                         reinterpret_cast<void*>(GetProcAddress(module, "ShellExecuteW")))
                   : nullptr;
    }();
    return entry;
}

} // namespace

void ShellOpen(std::string_view address) {
    // The address as it is: no quoting, no escaping; the result is not
    // looked at (the shell shows its own message).
    if (auto shellExecute = ShellExecuteEntry()) {
        shellExecute(GetDesktopWindow(), L"open", win32::Wide(address).c_str(), nullptr, nullptr,
                     SW_SHOWNORMAL);
    }
}

} // namespace vcl::backend
