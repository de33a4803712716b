#include "vcl/RegionalSettings.h"

#include "rtl/DecimalSeparator.h"
#include "vcl/qt/QtText.h"

#include <QLocale>

#include <cstdlib>

namespace vcl {

char DecimalSeparatorOf(std::string_view localeName) {
    if (localeName.empty() || localeName == "C" || localeName == "POSIX" ||
        localeName.starts_with("C.")) {
        return '.';
    }
    // Qt's own locale tables know every locale's separator, whether or not
    // the system has that locale generated.
    const QLocale locale(qt::ToQt(localeName));
    if (locale.language() == QLocale::C) {
        return '.';
    }
    const QString separator = locale.decimalPoint();
    if (separator.size() != 1 || separator.at(0).unicode() >= 0x80) {
        return '.';
    }
    return static_cast<char>(separator.at(0).unicode());
}

std::string_view NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

void ReadRegionalSettings() {
    rtl::SetDecimalSeparator(DecimalSeparatorOf(NumericLocaleName()));
}

} // namespace vcl
