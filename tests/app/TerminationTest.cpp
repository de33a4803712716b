// The ways a run ends: each ends the application's loop as "Koniec" does.
// Each test ends the run for good, so each runs in a process of its own
// (ctest runs every test case on its own).

#include "MainWindowFixture.h"

#include <csignal>
#include <string_view>

namespace {

bool WaitForTermination() {
    return vcl::testing::WaitFor([] { return vcl::Application->Terminated(); });
}

TEST_F(MainWindow, KoniecByItsAccessKeyEndsTheRun) {
    EXPECT_FALSE(vcl::Application->Terminated());
    vcl::testing::PressKey(vcl::TKey('K'), vcl::ssAlt);
    EXPECT_TRUE(WaitForTermination());
    EXPECT_TRUE(boxes.empty()) << "nothing asks for confirmation";
}

TEST_F(MainWindow, ClosingTheWindowEndsTheRunAndTheWindowStays) {
    vcl::testing::CloseWindow(*form);
    EXPECT_TRUE(WaitForTermination());
    EXPECT_TRUE(vcl::testing::ShownVisible(*form));
}

TEST_F(MainWindow, TerminationSignalsEndTheRun) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows sends a program no termination signal (its C run time knows SIGTERM "
                    "for raise() alone); the run ends there at the end of the desktop session, "
                    "which the system tells the application's window";
#endif
    std::raise(SIGTERM);
    if (std::string_view(PALIWEX_BACKEND) == "web") {
        // Nothing sends a page a signal, and one it raises itself is
        // ignored: its run ends by "Koniec" or the close box alone, and the
        // page with its tab. The window goes on taking the user's keys.
        vcl::testing::ProcessEvents();
        EXPECT_FALSE(vcl::Application->Terminated()) << "a signal ended the page's run";
        EXPECT_TRUE(vcl::testing::ShownEnabled(*form));
        vcl::testing::PressKey(vcl::TKey('K'), vcl::ssAlt);
        EXPECT_TRUE(WaitForTermination()) << "the window took no keys after the signal";
        return;
    }
    EXPECT_TRUE(WaitForTermination());
}

} // namespace
