#include "vcl/RegionalSettings.h"

#include "vcl/Backend.h"
#include "vcl/qt/QtText.h"

#include <QLocale>

#include <cstdlib>
#include <string_view>

namespace vcl::backend {

namespace {

// The numeric locale the process runs in, as the C library takes it: LC_ALL,
// else LC_NUMERIC, else LANG (the first one set and not empty).
std::string_view NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

} // namespace

std::string RegionalDecimalSeparator() {
    const std::string_view name = NumericLocaleName();
    if (NamesCLocale(name)) {
        return ".";
    }
    // Qt's own locale tables know every locale's separator, whether or not
    // the system has that locale generated; a name they do not know is C.
    const QLocale locale(qt::ToQt(name));
    if (locale.language() == QLocale::C) {
        return ".";
    }
    return locale.decimalPoint().toStdString();
}

} // namespace vcl::backend
