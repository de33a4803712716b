#pragma once

// Every call from Qt into the program goes through Guarded: an exception that
// escapes it goes to the application's standard error display, and never
// into Qt, which is not exception safe.

#include <exception>

namespace vcl::detail {

// Shows the exception being handled (catch block only).
void HandleCurrentException() noexcept;

template <class F> void Guarded(F&& call) noexcept {
    try {
        call();
    } catch (...) {
        HandleCurrentException();
    }
}

} // namespace vcl::detail
