// Entry validation through the window: typing, deleting, pasting and undoing
// in the two fields decide whether "Oblicz" is enabled and whether it or the
// red warning shows.

#include "MainWindowFixture.h"

namespace {

using namespace vcl::testing;
using vcl::TKey;

// Reads the button's visibility as the testing layer reports it on screen, not the stored
// property.
bool ButtonShown(const TForm1& form) {
    return ShownVisible(*form.BLicz);
}
bool ButtonEnabled(const TForm1& form) {
    return ShownEnabled(*form.BLicz);
}
// The warning counts as shown only when both labels show. ExpectLook checks separately that the
// two never differ, so a half-shown pair still fails there.
bool WarningShown(const TForm1& form) {
    return ShownVisible(*form.Warn1) && ShownVisible(*form.Warn2);
}

// Exactly one of the button and the warning pair shows.
void ExpectLook(const TForm1& form, bool shown, bool enabled, const std::string& context) {
    // `shown` chooses between the button and the warning pair. `enabled` is checked on its own,
    // because the button keeps its enabled state while the warning hides it.
    EXPECT_EQ(ButtonShown(form), shown) << context;
    EXPECT_EQ(WarningShown(form), !shown) << context;
    EXPECT_EQ(ShownVisible(*form.Warn1), ShownVisible(*form.Warn2)) << context;
    EXPECT_EQ(ButtonEnabled(form), enabled) << context;
}

// The table pins the rule. The empty text passes. Only the ASCII digits 0 to 9 pass, so signs,
// separators, spaces, full-width and Arabic-Indic digits fail. A 50-digit string passes, so length
// sets no limit.
TEST(TylkoCyfry, AcceptsOnlyAsciiDigitsOrNothing) {
    const struct {
        const char* text;
        bool digits;
    } cases[] = {
        {"", true},           {"0", true},
        {"0123456789", true}, {"2,5", false},
        {"2.5", false},       {"-5", false},
        {"+3", false},        {"1e3", false},
        {"1 2", false},       {" 1", false},
        {"１２", false}, // full-width
        {"٣", false},         {"12a", false},
        {"a12", false},       {"99999999999999999999999999999999999999999999999999", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TylkoCyfry(c.text), c.digits) << c.text;
    }
}

// An empty field still passes TylkoCyfry, so the button shows, but it stays disabled until both
// fields hold text.
TEST_F(MainWindow, OneFieldFilledLeavesTheButtonShownAndDisabledBothEnableIt) {
    Enter(form->EStosunek, "50");
    ExpectLook(*form, true, false, "ratio only");
    Enter(form->EKomponent, "5");
    ExpectLook(*form, true, true, "both");
}

TEST_F(MainWindow, NonDigitsInTheFieldEditedLastShowTheWarning) {
    const char* texts[] = {"2,5", "2.5", "-5", "+3", "1e3", "1 2", "１２", "x"};
    for (vcl::TEdit* field : {form->EStosunek, form->EKomponent}) {
        vcl::TEdit* other = field == form->EStosunek ? form->EKomponent : form->EStosunek;
        for (const bool otherFilled : {false, true}) {
            // The other field is entered first so that `field` is the one edited last. The
            // expected enabled state follows whether the other field is filled, not whether
            // `field` holds digits.
            Enter(other, otherFilled ? "7" : "");
            for (const char* text : texts) {
                Enter(field, text);
                ExpectLook(*form, false, otherFilled, field->Name() + " = " + text);
            }
        }
    }
}

TEST_F(MainWindow, DeletingTheWholeTextShowsTheButtonAgainDisabled) {
    Enter(form->EKomponent, "5");
    Enter(form->EStosunek, "ab");
    ExpectLook(*form, false, true, "letters");
    PressKey(TKey::Backspace);
    ExpectLook(*form, false, true, "one letter left");
    // The first Backspace leaves "a", which still warns. Only the second one empties the field,
    // and then the button returns disabled.
    PressKey(TKey::Backspace);
    ExpectLook(*form, true, false, "empty");
}

TEST_F(MainWindow, OnlyTheFieldEditedLastDecidesTheLook) {
    Enter(form->EStosunek, "abc");
    ExpectLook(*form, false, false, "abc");
    Enter(form->EKomponent, "5");
    ExpectLook(*form, true, true, "digits typed last");
    // The warning for "abc" is gone, so Return runs the calculation on it. The conversion error
    // reaches the user as the one recorded box.
    PressKey(TKey::Return);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "'abc' is not a valid floating point value.");
}

TEST_F(MainWindow, PastingAndUndoingRunTheRulesToo) {
    Enter(form->EStosunek, "40");
    Enter(form->EKomponent, "12");
    SetClipboardText("3,5");
    // Ctrl+A then Ctrl+V replaces the whole text of EKomponent, the field entered last.
    PressKey(TKey('A'), vcl::ssCtrl);
    PressKey(TKey('V'), vcl::ssCtrl);
    ASSERT_EQ(form->EKomponent->Text(), "3,5");
    ExpectLook(*form, false, true, "pasted 3,5");
    PressKey(TKey('Z'), vcl::ssCtrl);
    ASSERT_EQ(form->EKomponent->Text(), "12");
    ExpectLook(*form, true, true, "undone");
    // A 5000-digit paste still counts as digits, so no warning shows.
    SetClipboardText(std::string(5000, '9'));
    PressKey(TKey('V'), vcl::ssCtrl);
    ExpectLook(*form, true, true, "long digits pasted");
    PressKey(TKey('A'), vcl::ssCtrl);
    // Cutting everything leaves the field empty, and that disables the button again.
    PressKey(TKey('X'), vcl::ssCtrl);
    ExpectLook(*form, true, false, "cut to empty");
}

// A number copied with its line break: the field keeps the number, and the
// button, not the warning, shows.
TEST_F(MainWindow, APastedNumberWithItsLineBreakLeavesNoWarning) {
    // In each case the field keeps only what comes before the first line break, so "50\r\n12" also
    // yields "50".
    for (const char* pasted : {"50\n", "50\r\n", "50\r\n12"}) {
        Enter(form->EKomponent, "5");
        // EKomponent was entered last, so EStosunek needs the click to take the focus before
        // select-all and paste.
        vcl::testing::Click(*form->EStosunek);
        PressKey(TKey('A'), vcl::ssCtrl);
        SetClipboardText(pasted);
        PressKey(TKey('V'), vcl::ssCtrl);
        EXPECT_EQ(form->EStosunek->Text(), "50");
        ExpectLook(*form, true, true, testing::PrintToString(std::string(pasted)));
    }
}

TEST_F(MainWindow, ProgramChangesRunTheChangeHandlerButBuildingDoesNot) {
    // Building ran no handler: the designed look is intact although both
    // edits were given their (empty) text while the form was built.
    ExpectLook(*form, true, false, "built");
    // A change made by the program runs the same handler as typing. "1,5" brings up the warning,
    // and the button stays disabled because EKomponent is empty.
    form->EStosunek->SetText("1,5");
    ExpectLook(*form, false, false, "set by the program");
}

} // namespace
