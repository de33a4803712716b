#include "vcl/RegionalSettings.h"

#include "rtl/DecimalSeparator.h"
#include "vcl/web/Dom.h"

#include <string>

namespace vcl {

// The browser's number formats know every language's separator.
char DecimalSeparatorOf(std::string_view localeName) {
    if (localeName.empty() || localeName == "C" || localeName == "POSIX" ||
        localeName.starts_with("C.")) {
        return '.';
    }
    return static_cast<char>(paliwex_web_decimal_separator(std::string(localeName).c_str()));
}

// The browser's first language ("pl-PL"), valid until the next call.
std::string_view NumericLocaleName() {
    return paliwex_web_language_name();
}

void ReadRegionalSettings() {
    rtl::SetDecimalSeparator(DecimalSeparatorOf(NumericLocaleName()));
}

} // namespace vcl
