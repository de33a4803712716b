// Both forms read back from the running program: each control's class,
// place, size, text, state, style and font, and the ways the About dialog
// opens and closes.

#include "FormCheck.h"
#include "Input.h"
#include "RunningProgram.h"

#include <gtest/gtest.h>

namespace {

// The window class of both forms. The About dialog is found by this class together with its title.
constexpr wchar_t kFormClass[] = L"PaliwexForm";

// Returns the index of the named row, or the row count when no row has that name.
size_t RowOf(const FormRow& form, std::string_view name) {
    for (size_t i = 0; i < form.controls.size(); ++i) {
        if (form.controls[i].name == name) {
            return i;
        }
    }
    return form.controls.size();
}

TEST(FormLayout, MixtureWindowStartsAsDesignedWithTheFocusInTheRatio) {
    RunningProgram program;
    HWND main = program.MainWindow();
    ASSERT_NE(main, nullptr) << "no main window";
    WindowProbe probe(program.GuiThread());
    ASSERT_TRUE(probe.Ready()) << probe.Problem();
    const std::vector<HWND> controls = ExpectFormAsDesigned(main, MixtureWindow(), probe);
    // The vector returned by ExpectFormAsDesigned is indexed like the table's rows.
    const HWND ratio = controls[RowOf(MixtureWindow(), "EStosunek")];
    EXPECT_TRUE(WaitUntil([&] { return program.Focused() == ratio; }))
        << "focus on " << Utf8(ClassOf(program.Focused()));
}

TEST(FormLayout, AboutDialogOpensWithAltOAsDesignedAndEnterClosesIt) {
    RunningProgram program;
    HWND main = program.MainWindow();
    ASSERT_NE(main, nullptr);
    WindowProbe probe(program.GuiThread());
    ASSERT_TRUE(probe.Ready()) << probe.Problem();
    ASSERT_TRUE(BringToFront(main));
    PressKey('O', kAlt);
    // Null when no window with this class and title appears in time.
    HWND about = program.WaitForWindow(kFormClass, AboutDialog().title);
    ASSERT_NE(about, nullptr) << "Alt+O opened no About dialog";
    const std::vector<HWND> controls = ExpectFormAsDesigned(about, AboutDialog(), probe);

    const HWND ok = controls[RowOf(AboutDialog(), "Button1")];
    EXPECT_TRUE(WaitUntil([&] { return program.Focused() == ok; })) << "focus on OK";
    EXPECT_FALSE(IsWindowEnabled(main)) << "the main window takes input while the dialog is open";
    EXPECT_EQ(GetWindow(about, GW_OWNER), main) << "the dialog is not the main window's own";

    // Esc is no cancel key here.
    PressKey(VK_ESCAPE);
    // WaitUntil is expected to time out after a second with the dialog still shown.
    EXPECT_FALSE(WaitUntil([&] { return !IsWindowVisible(about); }, 1s)) << "Esc closed it";

    // Enter presses OK, the default push button in the table.
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(about); })) << "Enter left it open";
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(main) != FALSE; }))
        << "the main window stays disabled";
    EXPECT_TRUE(WaitUntil([&] { return program.Active() == main; }))
        << "the main window not active";

    // The same dialog again, where it was.
    PressKey('O', kAlt);
    // The same handle comes back, so the dialog was hidden rather than destroyed. It shows again
    // at its designed place.
    EXPECT_EQ(program.WaitForWindow(kFormClass, AboutDialog().title), about);
    RECT frame{};
    GetWindowRect(about, &frame);
    EXPECT_EQ(frame.left, AboutDialog().place.x);
    EXPECT_EQ(frame.top, AboutDialog().place.y);
}

} // namespace
