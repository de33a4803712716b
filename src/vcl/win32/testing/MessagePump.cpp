/*
 * Runs the thread's message queue through win32::HandleMessage, either draining what waits now or
 * looping until a condition holds or a deadline passes. HandleUntil alternates a drain with a
 * bounded wait on the queue, checking `done` before and after each drain. A WM_QUIT taken from the
 * queue is posted again, so the loop it was meant for still ends.
 */
#include "vcl/win32/testing/MessagePump.h"

#include "vcl/win32/MessageLoop.h"

#include <algorithm>
#include <windows.h>

namespace vcl::win32::testing_detail {

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

bool HandleWaiting() {
    // The cap ends the drain and returns true when messages keep arriving.
    constexpr int kMostAtOnce = 100000; // a window repainting itself for ever
    MSG message{};
    for (int handled = 0;
         handled < kMostAtOnce && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0;
         ++handled) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        win32::HandleMessage(message);
    }
    return true;
}

bool HandleUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    for (;;) {
        // Checked first, so no message is handled when `done` already holds.
        if (done()) {
            return true;
        }
        const bool quit = !HandleWaiting();
        if (done()) {
            return true;
        }
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            return false;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        if (quit) {
            // Only the messages posted before the quit message still come.
            Sleep(static_cast<DWORD>(std::min<long long>(left.count(), 5)));
        } else {
            // The wait returns early when input arrives. The 50 ms cap makes `done` and the
            // deadline be checked again even when nothing arrives.
            MsgWaitForMultipleObjectsEx(0, nullptr,
                                        static_cast<DWORD>(std::min<long long>(left.count(), 50)),
                                        QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        }
    }
}

} // namespace vcl::win32::testing_detail
