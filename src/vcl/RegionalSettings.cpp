/*
 * Turns the platform's decimal separator into the single character the run time's conversions use,
 * and recognises names of the C locale.
 */
#include "vcl/RegionalSettings.h"

#include "rtl/DecimalSeparator.h"
#include "vcl/Backend.h"

namespace vcl {

char UsableDecimalSeparator(std::string_view separator) {
    // Only a one-byte ASCII separator other than NUL is kept: "," gives ',', while an empty or
    // multi-byte separator gives '.'.
    if (separator.size() != 1 || static_cast<unsigned char>(separator[0]) >= 0x80 ||
        separator[0] == '\0') {
        return '.';
    }
    return separator[0];
}

bool NamesCLocale(std::string_view localeName) {
    return localeName.empty() || localeName == "C" || localeName == "POSIX" ||
           localeName.starts_with("C.");
}

void ReadRegionalSettings() {
    rtl::SetDecimalSeparator(UsableDecimalSeparator(backend::RegionalDecimalSeparator()));
}

} // namespace vcl
