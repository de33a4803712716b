// The show command the program is started with: in its start-up information
// from CreateProcessW, and from cmd's start as a user types it.

#include "RunningProgram.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

enum class Shown { Normal, Maximized, Minimized };

const char* NameOf(Shown shown) {
    switch (shown) {
    case Shown::Maximized:
        return "maximized";
    case Shown::Minimized:
        return "minimized";
    default:
        return "normal";
    }
}

Shown ShownAs(HWND window) {
    if (IsZoomed(window)) {
        return Shown::Maximized;
    }
    return IsIconic(window) ? Shown::Minimized : Shown::Normal;
}

// The program minimises itself for SW_SHOWMINNOACTIVE alone and opens any
// other command but SW_SHOWMAXIMIZED normal. Windows itself gives the first
// showing of a program's window the start-up command in place of the one the
// program asks for, so a minimised start is minimised there whatever the
// program does; Wine 8 does not. And cmd's start /min asks for
// SW_SHOWMINNOACTIVE, Wine's start for SW_SHOWMINIMIZED.
struct ShowRow {
    const char* name;
    std::optional<WORD> showCommand; // in STARTUPINFO
    const wchar_t* startOption;      // or through `cmd /c start "" OPTION paliwex.exe`
    Shown onWindows;
    Shown underWine;
};

bool UnderWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

std::string RowName(const ::testing::TestParamInfo<ShowRow>& param) {
    return param.param.name;
}

class ShowCommandTest : public ::testing::TestWithParam<ShowRow> {};

TEST_P(ShowCommandTest, MainWindowOpensAsTheLauncherAsked) {
    const ShowRow& row = GetParam();
    std::unique_ptr<RunningProgram> program;
    if (row.startOption != nullptr) {
        program =
            RunningProgram::LaunchedBy(L"cmd.exe /c start \"\" " + std::wstring(row.startOption) +
                                       L" \"" + RunningProgram::ExecutablePath() + L"\"");
    } else {
        program = std::make_unique<RunningProgram>(row.showCommand);
    }
    HWND main = program->MainWindow();
    ASSERT_NE(main, nullptr) << "no main window";
    const Shown expected = UnderWine() ? row.underWine : row.onWindows;
    // The state settles once the first showing is done.
    WaitUntil([&] { return ShownAs(main) == expected; });
    EXPECT_STREQ(NameOf(ShownAs(main)), NameOf(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ShowCommandTest,
    ::testing::Values(
        ShowRow{"NoShowCommand", std::nullopt, nullptr, Shown::Normal, Shown::Normal},
        ShowRow{"ShowNormal", SW_SHOWNORMAL, nullptr, Shown::Normal, Shown::Normal},
        ShowRow{"ShowMaximized", SW_SHOWMAXIMIZED, nullptr, Shown::Maximized, Shown::Maximized},
        ShowRow{"ShowMinNoActive", SW_SHOWMINNOACTIVE, nullptr, Shown::Minimized, Shown::Minimized},
        ShowRow{"ShowMinimized", SW_SHOWMINIMIZED, nullptr, Shown::Minimized, Shown::Normal},
        ShowRow{"StartMax", std::nullopt, L"/max", Shown::Maximized, Shown::Maximized},
        ShowRow{"StartMin", std::nullopt, L"/min", Shown::Minimized, Shown::Normal}),
    RowName);

} // namespace
