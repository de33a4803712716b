// How the running program ends, and with what exit code.

#include "Input.h"
#include "RunningProgram.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// One way of ending the program. end returns false when the way could not be carried out, and the
// test then fails before it waits for an exit.
struct EndRow {
    const char* name;
    std::function<bool(RunningProgram&, HWND main)> end;
};

// The main window is brought to front first so the keys reach it. Without that, false is returned
// and no key is pressed.
bool Keys(HWND main, WORD key, unsigned modifiers) {
    if (!BringToFront(main)) {
        return false;
    }
    PressKey(key, modifiers);
    return true;
}

// What Windows tells each top-level window when the user logs off.
bool SessionEnds(RunningProgram& program) {
    // Each top window gets the query and then the end message, each with a five-second limit. The
    // answers are ignored and true is always returned, so only the exit code judges the outcome.
    for (HWND window : TopWindowsOf(program.Id())) {
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_BLOCK, 5000,
                            &answer);
        SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_BLOCK, 5000,
                            &answer);
    }
    return true;
}

std::string RowName(const ::testing::TestParamInfo<EndRow>& param) {
    return param.param.name;
}

class ExitTest : public ::testing::TestWithParam<EndRow> {};

TEST_P(ExitTest, EndsWithExitCode0) {
    RunningProgram program;
    HWND main = program.MainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(GetParam().end(program, main)) << "could not " << GetParam().name;
    // WaitForExit returns an empty optional when the program has not ended within kWaitLimit. A
    // hang therefore fails as a mismatch, as does a non-zero code.
    EXPECT_EQ(program.WaitForExit(kWaitLimit), std::optional<DWORD>(0));
}

// Four ways of ending, named after the way: two key combinations, the system menu's close command,
// and the session's end.
INSTANTIATE_TEST_SUITE_P(Ends, ExitTest,
                         ::testing::Values(EndRow{"CloseWithAltF4",
                                                  [](RunningProgram&, HWND main) {
                                                      return Keys(main, VK_F4, kAlt);
                                                  }},
                                           EndRow{"KoniecWithAltK",
                                                  [](RunningProgram&, HWND main) {
                                                      return Keys(main, 'K', kAlt);
                                                  }},
                                           EndRow{"CloseFromTheSystemMenu",
                                                  [](RunningProgram&, HWND main) {
                                                      return PostMessageW(main, WM_SYSCOMMAND,
                                                                          SC_CLOSE, 0) != FALSE;
                                                  }},
                                           EndRow{"SessionEnds",
                                                  [](RunningProgram& program, HWND) {
                                                      return SessionEnds(program);
                                                  }}),
                         RowName);

} // namespace
