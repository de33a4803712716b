#include "vcl/Backend.h"
#include "vcl/web/Dom.h"

#include <string>

namespace vcl::backend {

// The browser's number format for its languages knows every language's
// separator; the page reads it again on languagechange.
std::string RegionalDecimalSeparator() {
    return paliwex_web_decimal_separator();
}

} // namespace vcl::backend
