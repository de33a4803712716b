// Values the calculation cannot take, typed into the running program: the
// system's message box with the error, its caption and the stop icon, and the
// window as it was once the box is answered.

#include "FormCheck.h"
#include "Input.h"
#include "MixtureSession.h"
#include "RegistryOverride.h"
#include "WindowProbe.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

// The system's dialog window class, which a message box window has. WaitForBox looks for a visible
// top window of the program's process with this class.
constexpr wchar_t kBoxClass[] = L"#32770";

// One parameter of ErrorBoxTest. name becomes the test's name through RowName. amount is joined to
// itself times times before it is typed: the Overflow row's "9" with 400 gives a number of 400
// nines.
struct ErrorRow {
    const char* name;
    const char* ratio;
    const char* amount; // typed `times` times over
    int times;
    const char* message;
};

// What WaitForBox read from the box. window stays null when no box appeared in time, and icon
// stays null when no icon Static was found. buttons holds the captions of the visible buttons in
// child order.
struct ErrorBox {
    HWND window = nullptr;
    std::string text;
    HWND icon = nullptr;
    std::vector<std::string> buttons;
};

// The one box of the program's process, read once it is there.
ErrorBox WaitForBox(DWORD processId) {
    ErrorBox box;
    // WaitUntil's result is dropped here, so a non-null box.window is the only sign that a box
    // appeared. The first visible dialog-class window of the process is taken.
    WaitUntil([&] {
        for (HWND window : TopWindowsOf(processId)) {
            if (IsWindowVisible(window) && ClassOf(window) == kBoxClass) {
                box.window = window;
                return true;
            }
        }
        return false;
    });
    // With no box, text, icon and buttons stay empty, so callers assert on window before anything
    // else.
    if (box.window == nullptr) {
        return box;
    }
    // The icon test comes before the text test, so a Static that shows an icon is never taken for
    // the message. When several Statics carry text, the last one wins. Hidden buttons are skipped,
    // so only the visible captions are compared with {"OK"}.
    for (HWND child : DescendantsOf(box.window)) {
        const std::wstring kind = ClassOf(child);
        if (kind == L"Static" && (StyleOf(child) & SS_TYPEMASK) == SS_ICON) {
            box.icon = child;
        } else if (kind == L"Static" && !TextOf(child).empty()) {
            box.text = TextOf(child);
        } else if (kind == L"Button" && IsWindowVisible(child)) {
            box.buttons.push_back(TextOf(child));
        }
    }
    return box;
}

// The parameterized test's name suffix is the row's name. gtest accepts only letters, digits and
// underscores there, which the names in the rows keep to.
std::string RowName(const ::testing::TestParamInfo<ErrorRow>& param) {
    return param.param.name;
}

class ErrorBoxTest : public ::testing::TestWithParam<ErrorRow> {};

TEST_P(ErrorBoxTest, ShowsTheErrorWithTheStopIconAndLeavesTheResultAsItWas) {
    const ErrorRow& row = GetParam();
    // The override is made before the session so that the program starts with a comma as its
    // decimal separator. It is held for the whole test.
    const RegistryOverride separator(HKEY_CURRENT_USER, L"Control Panel\\International",
                                     L"sDecimal", L",");
    MixtureSession session;
    ASSERT_TRUE(session.Ready()) << session.Problem();
    ASSERT_TRUE(session.Fill("EStosunek", row.ratio));
    // Built by repetition, because no literal of 400 digits is written in the rows.
    std::string amount;
    for (int i = 0; i < row.times; ++i) {
        amount += row.amount;
    }
    ASSERT_TRUE(session.Fill("EKomponent", amount));
    // The probe is created and checked before Enter is pressed. It is used later to read the box's
    // icon through the program's GUI thread.
    WindowProbe probe(session.Program().GuiThread());
    ASSERT_TRUE(probe.Ready()) << probe.Problem();

    PressKey(VK_RETURN);
    const ErrorBox box = WaitForBox(session.Program().Id());
    ASSERT_NE(box.window, nullptr) << "no box";
    EXPECT_EQ(TextOf(box.window), "Paliwex") << "caption";
    EXPECT_EQ(box.text, row.message);
    EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
    ASSERT_NE(box.icon, nullptr) << "no icon";
    // Comparing with optional(true) fails for an icon that could not be read (an empty optional)
    // as well as for another icon.
    EXPECT_EQ(probe.ShowsStopIcon(box.icon), std::optional<bool>(true)) << "not the stop icon";
    EXPECT_FALSE(IsWindowEnabled(session.Main())) << "the window takes input under the box";

    // Brought to front first so that Enter reaches the box and answers its only button, OK.
    ASSERT_TRUE(BringToFront(box.window));
    PressKey(VK_RETURN);
    // Either a destroyed box or a hidden one counts as closed.
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box.window) || !IsWindowVisible(box.window); }))
        << "Enter left the box open";
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(session.Main()) != FALSE; }))
        << "the window stays disabled";
    EXPECT_TRUE(WaitUntil([&] { return session.Program().Active() == session.Main(); }))
        << "the window is not active again";
    // Both result fields were empty before Enter, and the failed calculation must leave them that
    // way.
    EXPECT_EQ(session.Text("EWynik"), "");
    EXPECT_EQ(session.Text("LWynik"), "");
    // A zero wait only polls. An exit code here would mean the error ended the program.
    EXPECT_FALSE(session.Program().WaitForExit(0ms).has_value()) << "the program ended";
}

// No radio button is touched in these rows, so the start-up choices apply. Each row's message must
// match the box's text word for word.
INSTANTIATE_TEST_SUITE_P(
    Errors, ErrorBoxTest,
    ::testing::Values(ErrorRow{"DivisionByZero", "0", "5", 1, "Floating point division by zero."},
                      ErrorRow{"InvalidOperation", "0", "0", 1,
                               "Invalid floating point operation."},
                      ErrorRow{"Overflow", "1", "9", 400, "Floating point overflow."}),
    RowName);

// The ratio edited before the amount: the warning for its letters goes when
// the amount is typed, and "Oblicz" then meets them.
TEST(ErrorBox, LettersInTheRatioReachTheConversionOnceTheAmountIsTyped) {
    MixtureSession session;
    ASSERT_TRUE(session.Ready()) << session.Problem();
    ASSERT_TRUE(session.Fill("EStosunek", "abc"));
    // Letters in the ratio show the warning without Enter being pressed.
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(session.Control("Warn1")) != FALSE; }))
        << "no warning";
    // Hidden at start-up, the warning sizes itself to its text as it shows.
    const auto& controls = MixtureWindow().controls;
    // The row of Warn1 is looked up so that its shown size can be measured against its text.
    const auto warning = std::find_if(controls.begin(), controls.end(), [](const ControlRow& row) {
        return row.name == std::string_view("Warn1");
    });
    ASSERT_NE(warning, controls.end());
    ExpectFitsItsText(*warning, session.Control("Warn1"));
    EXPECT_TRUE(IsWindowVisible(session.Control("Warn2"))) << "no frame around the warning";
    // In the table, Warn2 and BLicz have the same box, 16, 184, 169 by 25. The button is hidden
    // while the warning covers its place.
    EXPECT_FALSE(IsWindowVisible(session.Control("BLicz"))) << "Oblicz beside the warning";
    // Typing the amount hides the warning and brings back Oblicz, even though the ratio still
    // holds letters. Enter then reaches the conversion, which quotes the text.
    ASSERT_TRUE(session.Fill("EKomponent", "5"));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(session.Control("BLicz")) != FALSE; }));
    EXPECT_TRUE(IsWindowEnabled(session.Control("BLicz")));
    EXPECT_FALSE(IsWindowVisible(session.Control("Warn1")));
    EXPECT_FALSE(IsWindowVisible(session.Control("Warn2")));

    PressKey(VK_RETURN);
    const ErrorBox box = WaitForBox(session.Program().Id());
    ASSERT_NE(box.window, nullptr) << "no box";
    EXPECT_EQ(box.text, "'abc' is not a valid floating point value.");
    ASSERT_TRUE(BringToFront(box.window));
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box.window) || !IsWindowVisible(box.window); }));
}

// The clipboard's text, as another program copies it.
bool CopyToClipboard(const std::wstring& text) {
    if (OpenClipboard(nullptr) == 0) {
        return false;
    }
    EmptyClipboard();
    bool copied = false;
    // Room for the text and its terminating null: size + 1 wide characters. The copy includes the
    // terminator.
    if (HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t))) {
        auto* units = static_cast<wchar_t*>(GlobalLock(data));
        std::copy(text.c_str(), text.c_str() + text.size() + 1, units);
        GlobalUnlock(data);
        // Once SetClipboardData succeeds, the system owns the memory. It is freed here only when
        // the call failed.
        copied = SetClipboardData(CF_UNICODETEXT, data) != nullptr;
        if (!copied) {
            GlobalFree(data);
        }
    }
    // Reached on every path after the clipboard was opened.
    CloseClipboard();
    return copied;
}

// A 5,000-character invalid number, pasted: the box quoting it stays within
// the screen's work area, its lines broken, the start and the end of the
// message in it.
TEST(ErrorBox, QuotingFiveThousandCharactersFitsTheWorkArea) {
    MixtureSession session;
    ASSERT_TRUE(session.Ready()) << session.Problem();
    // One digit followed by 5,000 letters, 5,001 characters in all.
    std::string ratio(5001, 'a');
    ratio.front() = '1';
    // The ratio is emptied first so that the field afterwards holds only what was pasted.
    ASSERT_TRUE(session.Fill("EStosunek", ""));
    ASSERT_TRUE(CopyToClipboard(Wide(ratio)));
    PressKey('V', kCtrl);
    // The whole field is compared, so an edit that cut the text short would fail here.
    ASSERT_TRUE(WaitUntil([&] { return session.Text("EStosunek") == ratio; })) << "not pasted";
    ASSERT_TRUE(session.Fill("EKomponent", "5"));
    PressKey(VK_RETURN);
    const ErrorBox box = WaitForBox(session.Program().Id());
    ASSERT_NE(box.window, nullptr) << "no box";
    RECT frame{};
    GetWindowRect(box.window, &frame);
    RECT workArea{};
    // The work area is the primary monitor's screen minus the taskbar and other docked bars.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    EXPECT_GE(frame.left, workArea.left);
    EXPECT_GE(frame.top, workArea.top);
    EXPECT_LE(frame.right, workArea.right) << frame.right - frame.left << " px wide";
    EXPECT_LE(frame.bottom, workArea.bottom) << frame.bottom - frame.top << " px high";
    std::string text = box.text;
    // A line break shows that the message was wrapped. The CR and LF characters are then removed
    // so that the start and the end can be matched across the breaks.
    EXPECT_NE(text.find('\n'), std::string::npos) << "one line: " << text;
    std::erase(text, '\n');
    std::erase(text, '\r');
    EXPECT_TRUE(text.starts_with("'1aaaa")) << text;
    EXPECT_TRUE(text.ends_with("aaaa' is not a valid floating point value.")) << text;
    ASSERT_TRUE(BringToFront(box.window));
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box.window) || !IsWindowVisible(box.window); }));
}

} // namespace
