#pragma once

// Handling the thread's messages while a test waits, as the toolkit's loops
// handle them.

#include <chrono>
#include <functional>

namespace vcl::win32::testing_detail {

// Handles every message waiting now as the toolkit's loops do; false when the
// quit message came, which is posted again for the loop it ends.
bool HandleWaiting();

// Handles messages until `done` holds or `limit` passed.
bool HandleUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

} // namespace vcl::win32::testing_detail
