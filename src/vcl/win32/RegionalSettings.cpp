#include "vcl/Backend.h"
#include "vcl/win32/Win32Text.h"

#include <windows.h>

namespace vcl::backend {

// The user's own settings, which may give a separator of their own rather
// than their locale's.
std::string RegionalDecimalSeparator() {
    wchar_t separator[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    if (length <= 1) {
        return {};
    }
    return win32::Utf8(std::wstring_view(separator, static_cast<size_t>(length - 1)));
}

} // namespace vcl::backend
