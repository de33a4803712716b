#include "vcl/RegionalSettings.h"

#include "rtl/DecimalSeparator.h"
#include "vcl/win32/Win32Text.h"

#include <windows.h>

#include <string>

namespace vcl {

namespace {

// One ASCII character, else '.'.
char SeparatorIn(const wchar_t* localeName) {
    wchar_t separator[8] = {};
    const int length = GetLocaleInfoEx(localeName, LOCALE_SDECIMAL, separator, 8);
    if (length != 2 || separator[0] == L'\0' || separator[0] >= 0x80) {
        return '.';
    }
    return static_cast<char>(separator[0]);
}

} // namespace

char DecimalSeparatorOf(std::string_view localeName) {
    if (localeName.empty() || localeName == "C" || localeName == "POSIX" ||
        localeName.starts_with("C.")) {
        return '.';
    }
    // "pl_PL.UTF-8" as Windows names it: "pl-PL".
    std::string name(localeName.substr(0, localeName.find_first_of(".@")));
    for (char& c : name) {
        c = c == '_' ? '-' : c;
    }
    const std::wstring wide = win32::Wide(name);
    if (!IsValidLocaleName(wide.c_str())) {
        return '.';
    }
    return SeparatorIn(wide.c_str());
}

std::string_view NumericLocaleName() {
    // The user's own locale, the one the regional settings name.
    thread_local std::string name;
    wchar_t buffer[LOCALE_NAME_MAX_LENGTH] = {};
    const int length = GetUserDefaultLocaleName(buffer, LOCALE_NAME_MAX_LENGTH);
    name = length > 1 ? win32::Utf8(std::wstring_view(buffer, static_cast<size_t>(length - 1)))
                      : std::string();
    return name;
}

void ReadRegionalSettings() {
    rtl::SetDecimalSeparator(SeparatorIn(LOCALE_NAME_USER_DEFAULT));
}

} // namespace vcl
