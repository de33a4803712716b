// The display, the event loops and the clipboard: the backend's own.

#include "vcl/testing/Backend.h"

namespace vcl::testing {

void UseHeadlessDisplay() {
    backend::UseHeadlessDisplay();
}

bool WaitForActive(const TForm& form) {
    return backend::WaitForActive(form);
}

bool WaitFor(const std::function<bool()>& done, int ms) {
    return backend::WaitFor(done, ms);
}

void ProcessEvents() {
    backend::ProcessEvents();
}

void Later(std::function<void()> call, int ms) {
    backend::Later(std::move(call), ms);
}

std::string ClipboardText() {
    return backend::ClipboardText();
}

void SetClipboardText(std::string_view text) {
    backend::SetClipboardText(text);
}

} // namespace vcl::testing
