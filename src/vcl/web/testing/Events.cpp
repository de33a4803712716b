// The test driver's event loops in the browser: a wait lets the page run
// its own loop (timers, input, posted calls) while the test sleeps.

#include "vcl/Form.h"
#include "vcl/testing/Backend.h"
#include "vcl/web/testing/Driver.h"

#include <memory>

namespace vcl::testing::backend {

namespace web = vcl::web::testing;

// The page is the display.
void UseHeadlessDisplay() {}

void ProcessEvents() {
    web::Sleep(0);
}

bool WaitFor(const std::function<bool()>& done, int ms) {
    const double end = paliwex_test_now() + ms;
    while (!done() && paliwex_test_now() < end) {
        web::Sleep(10);
    }
    return done();
}

bool WaitForActive(const TForm& form) {
    return WaitFor(
        [&] {
            return ShownVisible(form) && web::ControlOf(paliwex_test_active_window()) ==
                                             static_cast<const TControl*>(&form);
        },
        5000);
}

void Later(std::function<void()> call, int ms) {
    paliwex_test_later(std::make_unique<std::function<void()>>(std::move(call)).release(), ms);
}

} // namespace vcl::testing::backend
