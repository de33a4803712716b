#include "vcl/Backend.h"
#include "vcl/web/Dom.h"
#include "vcl/web/PageAddress.h"

#include <string>

namespace vcl::backend {

// A new tab, with no way back to this page. An address that would run in
// the page itself instead of opening anything is refused: nothing opens.
void ShellOpen(std::string_view address) {
    if (!web::RunsInPage(address)) {
        paliwex_web_open(std::string(address).c_str());
    }
}

} // namespace vcl::backend
