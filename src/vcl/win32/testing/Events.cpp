// The test driver's event loops on Win32: the thread's messages handled as
// the toolkit's loops handle them, and the calls run later by the tests' own
// window, which every loop of the thread serves.

#include "vcl/Form.h"
#include "vcl/testing/Backend.h"
#include "vcl/win32/Handles.h"
#include "vcl/win32/testing/MessagePump.h"
#include "vcl/win32/testing/TestWindow.h"

#include <chrono>
#include <windows.h>

namespace vcl::testing::backend {

// Windows always has a desktop to show windows on: there is no display to
// choose. (Under Wine it is the X server the environment names; the tests'
// stage gives it a virtual one.)
void UseHeadlessDisplay() {}

void ProcessEvents() {
    win32::testing_detail::HandleWaiting();
}

bool WaitFor(const std::function<bool()>& done, int ms) {
    return win32::testing_detail::HandleUntil(done, std::chrono::milliseconds(ms));
}

bool WaitForActive(const TForm& form) {
    HWND window = win32::WindowOf(form);
    return win32::testing_detail::HandleUntil(
        [window] { return IsWindowVisible(window) != 0 && GetActiveWindow() == window; },
        std::chrono::seconds(5));
}

void Later(std::function<void()> call, int ms) {
    win32::testing_detail::TestWindow::Get().Later(std::move(call), ms);
}

} // namespace vcl::testing::backend
