// The mixture window as built: its initial state, its keyboard handling, its
// radio groups, its menu and the read-only result field.

#include "MainWindowFixture.h"

#include "vcl/Menus.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>

namespace {

using namespace vcl::testing;
using vcl::TKey;

// Whether `inner` lies within `outer`, edges included.
bool Contains(const vcl::TBounds& outer, const vcl::TBounds& inner) {
    // The right and bottom edges are compared with <=, so an inner box that ends exactly where the
    // outer one ends still counts: outer {0, 0, 10, 10} and inner {2, 2, 8, 8} give 2 + 8 <= 0 +
    // 10 on both axes, so the answer is true.
    return inner.Left >= outer.Left && inner.Top >= outer.Top &&
           inner.Left + inner.Width <= outer.Left + outer.Width &&
           inner.Top + inner.Height <= outer.Top + outer.Height;
}

// Whether `control` is `ancestor` or lies on it, at any depth.
bool IsOrLiesOn(const vcl::TControl* control, const vcl::TControl* ancestor) {
    // Walks up the Parent chain starting from the control itself. A null control, or the top of
    // the chain reached without meeting `ancestor`, ends the loop and gives false.
    for (; control != nullptr; control = control->Parent()) {
        if (control == ancestor) {
            return true;
        }
    }
    return false;
}

TEST_F(MainWindow, OpensInItsDesignedState) {
    // A desktop puts the window at its designed place, with a minimise box.
    // A page has no screen coordinates and no minimised window: it centres
    // the window (in the test runner's page of 1280 x 720 the frame of
    // 209 x 374 comes to 536, 173) and leaves minimising to the browser's
    // own window. A new backend adds its row.
    struct PlaceCase {
        std::string_view backend;
        vcl::TPoint place;
        bool minimizeBox;
    };
    // One row for each backend. The row is picked by comparing its name with PALIWEX_BACKEND, and
    // the ASSERT_NE below stops the test before `shown` would be dereferenced past the end.
    constexpr PlaceCase kPlaces[] = {
        {"qt", {264, 128}, true}, {"win32", {264, 128}, true}, {"web", {536, 173}, false}};
    const auto shown = std::find_if(std::begin(kPlaces), std::end(kPlaces), [](const PlaceCase& c) {
        return c.backend == PALIWEX_BACKEND;
    });
    ASSERT_NE(shown, std::end(kPlaces)) << "the window's place unknown for " << PALIWEX_BACKEND;

    EXPECT_EQ(ShownCaption(*form), "Paliwex");
    // The expected size is the client area (201 x 329), not the frame size that the centring above
    // is worked out from.
    EXPECT_EQ(ShownBounds(*form), (vcl::TBounds{shown->place.X, shown->place.Y, 201, 329}))
        << "place and client size";
    const TShownFrame frame = ShownFrame(*form);
    EXPECT_TRUE(frame.FixedSize);
    EXPECT_FALSE(frame.MaximizeBox);
    EXPECT_EQ(frame.MinimizeBox, shown->minimizeBox);
    EXPECT_TRUE(frame.CloseBox);

    // The designed state: focus in EStosunek, all three edits empty, and the first button of each
    // radio pair checked. BLicz is visible but disabled while the fields are empty, and both
    // warnings are hidden.
    EXPECT_EQ(Focused(), form->EStosunek);
    for (vcl::TEdit* edit : {form->EStosunek, form->EKomponent, form->EWynik}) {
        EXPECT_EQ(edit->Text(), "") << edit->Name();
    }
    EXPECT_EQ(form->LWynik->Caption(), "");
    EXPECT_TRUE(form->R1Litr->Checked() && form->RKBenzyna->Checked() && form->R2Litr->Checked());
    EXPECT_FALSE(form->R1MLitr->Checked() || form->RKOlej->Checked() || form->R2MLitr->Checked());
    EXPECT_TRUE(ShownVisible(*form->BLicz));
    EXPECT_FALSE(ShownEnabled(*form->BLicz));
    EXPECT_FALSE(ShownVisible(*form->Warn1));
    EXPECT_FALSE(ShownVisible(*form->Warn2));
    EXPECT_TRUE(form->EWynik->ReadOnly());
}

// The texts and the warning take no focus: a click on one, or on the hidden
// "Oblicz" (which meets the warning over it), leaves the focus in the field,
// which goes on taking the keys.
TEST_F(MainWindow, AClickOnATextOrTheWarningLeavesTheFocusInTheField) {
    // "5x" holds a non-digit, which brings up Warn1 over the hidden BLicz. The ASSERT makes sure
    // the clicks below really meet the warning.
    Enter(form->EKomponent, "5x");
    ASSERT_TRUE(ShownVisible(*form->Warn1));
    for (vcl::TControl* clicked : std::initializer_list<vcl::TControl*>{
             form->Label1, form->Label2, form->Label3, form->Warn1, form->BLicz}) {
        vcl::testing::Click(*clicked);
        EXPECT_EQ(FocusedControl(), form->EKomponent) << "after a click on " << clicked->Name();
    }
    // Focus stayed in EKomponent with the caret after "5x", so the typed digit appends and gives
    // "5x7".
    TypeText("7");
    EXPECT_EQ(form->EKomponent->Text(), "5x7");
}

TEST_F(MainWindow, ControlsCarryTheirNamesAndTheEditsTheirGroupsCaptions) {
    EXPECT_EQ(ShownName(*form->BLicz), "BLicz");
    EXPECT_EQ(ShownName(*form->R2MLitr), "R2MLitr");
    EXPECT_EQ(ShownAccessibleName(*form->EStosunek), "Podaj stosunek oleju do benzyny");
    EXPECT_EQ(ShownAccessibleName(*form->EKomponent), "Podaj ilość komponentu");
    EXPECT_EQ(ShownAccessibleName(*form->EWynik), "Wynik");
}

// The tab sequence, as the focus moves from EStosunek with Tab (forward) or
// Shift+Tab (backward).
std::vector<vcl::TWinControl*> Cycle(TForm1* form, bool withButton, bool forward) {
    // The forward order starts and ends at EStosunek. BLicz is only a tab stop when it is enabled,
    // so it is inserted only `withButton`.
    std::vector<vcl::TWinControl*> order{form->EStosunek, form->EKomponent, form->R1Litr,
                                         form->RKBenzyna};
    if (withButton) {
        order.push_back(form->BLicz);
    }
    order.insert(order.end(), {form->EWynik, form->R2Litr});
    // Only the elements after the start are reversed, so EStosunek stays first. With the button,
    // backward gives EStosunek, R2Litr, EWynik, BLicz, RKBenzyna, R1Litr, EKomponent, and the push
    // below closes the cycle with EStosunek.
    if (!forward) {
        std::reverse(order.begin() + 1, order.end());
    }
    order.push_back(form->EStosunek);
    return order;
}

TEST_F(MainWindow, TabAndShiftTabCycleThroughTheTabStops) {
    // The first pass runs with empty fields, so the button is disabled. The second pass fills both
    // fields, which enables it.
    for (const bool withButton : {false, true}) {
        if (withButton) {
            Enter(form->EStosunek, "50");
            Enter(form->EKomponent, "5");
            // Enter leaves the focus in EKomponent, but every cycle must start from EStosunek as
            // its front element. A full forward cycle also ends there, so the backward run can
            // start at once.
            form->EStosunek->SetFocus();
        }
        for (const bool forward : {true, false}) {
            const auto expected = Cycle(form, withButton, forward);
            ASSERT_EQ(Focused(), expected.front());
            for (size_t i = 1; i < expected.size(); ++i) {
                // TShiftState{0} means no modifier, i.e. plain Tab.
                PressKey(TKey::Tab, forward ? vcl::TShiftState{0} : vcl::ssShift);
                EXPECT_EQ(Focused(), expected[i])
                    << "button " << withButton << ", forward " << forward << ", step " << i << ": "
                    << Focused()->Name();
            }
        }
    }
}

TEST_F(MainWindow, TabReachesOnlyTheCheckedRadioButtonAndCtrlTabMovesNothing) {
    // Once R1MLitr is checked, Tab from EKomponent must land on it and skip the unchecked R1Litr.
    Click(form->R1MLitr);
    form->EKomponent->SetFocus();
    PressKey(TKey::Tab);
    EXPECT_EQ(Focused(), form->R1MLitr);
    PressKey(TKey::Tab, vcl::ssCtrl);
    EXPECT_EQ(Focused(), form->R1MLitr);
}

TEST_F(MainWindow, TabIntoAnEditSelectsItsText) {
    Enter(form->EKomponent, "123");
    form->EStosunek->SetFocus();
    PressKey(TKey::Tab);
    EXPECT_EQ(SelectedText(*form->EKomponent), "123");
}

struct ArrowCase {
    const char* from;
    TKey key;
    const char* to;
};

TEST_F(MainWindow, ArrowKeysMoveAmongTheControlsOfOneParent) {
    // Each row gives the name of the focused control, the key pressed and the name expected to
    // have focus after it. Moves wrap around inside one parent: Down from R1MLitr returns to
    // EKomponent, and Right from RKOlej returns to RKBenzyna.
    const ArrowCase cases[] = {
        {"R1Litr", TKey::Up, "EKomponent"},       {"R1Litr", TKey::Left, "EKomponent"},
        {"R1Litr", TKey::Down, "R1MLitr"},        {"R1MLitr", TKey::Down, "EKomponent"},
        {"R1MLitr", TKey::Right, "EKomponent"},   {"RKBenzyna", TKey::Right, "RKOlej"},
        {"RKOlej", TKey::Right, "RKBenzyna"},     {"RKBenzyna", TKey::Up, "RKOlej"},
        {"R2Litr", TKey::Up, "EWynik"},           {"R2MLitr", TKey::Down, "EWynik"},
        {"EKomponent", TKey::Down, "EKomponent"}, // an edit keeps the arrows for its caret
    };
    for (const ArrowCase& c : cases) {
        // Controls are looked up by their component names. The dynamic_cast yields a windowed
        // control that can take focus.
        auto* from = dynamic_cast<vcl::TWinControl*>(form->FindComponent(c.from));
        from->SetFocus();
        PressKey(c.key);
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->Name(), c.to) << c.from << " key " << static_cast<int>(c.key);
    }
}

// With "Oblicz" enabled an edit's unused Up and Down once reached the form
// through the group box and moved the focus to the button.
TEST_F(MainWindow, ArrowKeysInAnEditOnlyMoveItsCaretWhateverTheButtonsState) {
    // 25 with a ratio of 50 and litres in and out gives 25 / 50 = 0,5. All three edits then hold
    // at least two characters.
    Enter(form->EStosunek, "50");
    Enter(form->EKomponent, "25");
    PressKey(TKey::Return);
    ASSERT_TRUE(form->BLicz->Enabled());
    ASSERT_EQ(form->EWynik->Text(), "0,5"); // every text has a caret place on each side of 1

    struct EditArrowCase {
        TKey key;
        int caretAfter; // from 1
    };
    // Up and Down are the platform's edit's own keys: Qt's line edit leaves
    // the caret where it is, the system's single-line edit on Windows moves
    // it as Left and Right do, the browser's text field to its start and its
    // end (kEnd). A new backend adds its row.
    constexpr int kEnd = -1;
    struct UpDownCase {
        std::string_view backend;
        int afterUp;
        int afterDown;
    };
    // kEnd is resolved later against the edit's own text. For example, Down on "0,5" in the
    // browser expects caret 3.
    constexpr UpDownCase kUpDown[] = {{"qt", 1, 1}, {"win32", 0, 2}, {"web", 0, kEnd}};
    const auto upDown =
        std::find_if(std::begin(kUpDown), std::end(kUpDown),
                     [](const UpDownCase& c) { return c.backend == PALIWEX_BACKEND; });
    ASSERT_NE(upDown, std::end(kUpDown)) << "Up and Down unknown for " << PALIWEX_BACKEND;
    const EditArrowCase cases[] = {{TKey::Left, 0},
                                   {TKey::Right, 2},
                                   {TKey::Up, upDown->afterUp},
                                   {TKey::Down, upDown->afterDown}};
    for (vcl::TEdit* edit : {form->EStosunek, form->EKomponent, form->EWynik}) {
        for (const EditArrowCase& c : cases) {
            const std::string context =
                edit->Name() + " key " + std::to_string(static_cast<int>(c.key));
            edit->SetFocus();
            // Home then Right puts the caret at 1 before every key. Without this, each case would
            // start from wherever the previous key left the caret.
            PressKey(TKey::Home);
            PressKey(TKey::Right);
            ASSERT_EQ(CursorPosition(*edit), 1) << context;
            PressKey(c.key);
            ASSERT_NE(Focused(), nullptr);
            // Names are compared, so a failure shows which control took the focus.
            EXPECT_EQ(Focused()->Name(), edit->Name()) << context;
            // A fixed expected position is used as it stands; kEnd becomes the text length.
            const int expected =
                c.caretAfter == kEnd ? static_cast<int>(edit->Text().size()) : c.caretAfter;
            EXPECT_EQ(CursorPosition(*edit), expected) << context;
        }
    }
}

TEST_F(MainWindow, ArrowOntoARadioButtonChecksItWithinItsGroupOnly) {
    // Down from R1Litr moves to R1MLitr and checks it. The other two groups must keep their
    // designed choice.
    form->R1Litr->SetFocus();
    PressKey(TKey::Down);
    EXPECT_TRUE(form->R1MLitr->Checked());
    EXPECT_FALSE(form->R1Litr->Checked());
    EXPECT_TRUE(form->R2Litr->Checked());
    EXPECT_TRUE(form->RKBenzyna->Checked());
}

TEST_F(MainWindow, RadioGroupsAreIndependentAndClickingTheCheckedOneKeepsIt) {
    struct Step {
        vcl::TRadioButton* click;
        std::vector<vcl::TRadioButton*> checked;
    };
    // Each step lists the three buttons that should be checked after the click. The fourth step
    // clicks the already checked R2MLitr again and expects no change.
    const Step steps[] = {
        {form->RKOlej, {form->R1Litr, form->RKOlej, form->R2Litr}},
        {form->R1MLitr, {form->R1MLitr, form->RKOlej, form->R2Litr}},
        {form->R2MLitr, {form->R1MLitr, form->RKOlej, form->R2MLitr}},
        {form->R2MLitr, {form->R1MLitr, form->RKOlej, form->R2MLitr}},
        {form->RKBenzyna, {form->R1MLitr, form->RKBenzyna, form->R2MLitr}},
        {form->R1Litr, {form->R1Litr, form->RKBenzyna, form->R2MLitr}},
    };
    const std::vector<vcl::TRadioButton*> all{form->R1Litr, form->R1MLitr, form->RKBenzyna,
                                              form->RKOlej, form->R2Litr,  form->R2MLitr};
    // Every one of the six buttons is checked after each step: it must be checked exactly when it
    // is in the step's list.
    for (const Step& step : steps) {
        Click(step.click);
        for (vcl::TRadioButton* radio : all) {
            const bool expected =
                std::find(step.checked.begin(), step.checked.end(), radio) != step.checked.end();
            EXPECT_EQ(radio->Checked(), expected)
                << "after clicking " << step.click->Name() << ": " << radio->Name();
        }
    }
}

// A click anywhere in a radio button's bounds checks it, beside its caption's
// text too (a Windows radio button answers in all of its rectangle).
TEST_F(MainWindow, ARadioButtonAnswersAClickAnywhereInItsBounds) {
    struct Pair {
        vcl::TRadioButton* checked; // as designed
        vcl::TRadioButton* other;
    };
    const Pair pairs[] = {{form->R1Litr, form->R1MLitr},
                          {form->RKBenzyna, form->RKOlej},
                          {form->R2Litr, form->R2MLitr}};
    // Where the click lands, in thirds of the button's width and height; the
    // right edge is its last column.
    struct Place {
        int thirdsAcross;
        int thirdsDown;
    };
    // {2, 1} lands inside the caption, {3, 1} on the right edge, {3, 0} in the top-right corner
    // and {1, 2} lower left.
    const Place places[] = {{2, 1}, {3, 1}, {3, 0}, {1, 2}};
    const auto at = [](const vcl::TControl& radio, const Place& place) {
        // Thirds of 3 would fall one past the button, so the value is clamped to its last column
        // or row. A width of 90 with 3 thirds gives 89; with 2 thirds it gives 60.
        return vcl::TPoint{std::min(radio.Width() * place.thirdsAcross / 3, radio.Width() - 1),
                           std::min(radio.Height() * place.thirdsDown / 3, radio.Height() - 1)};
    };
    for (const Place& place : places) {
        for (const Pair& pair : pairs) {
            // The unchecked button is clicked first, then the designed one. Each click therefore
            // moves the check, and the pair ends as designed for the next place.
            for (vcl::TRadioButton* radio : {pair.other, pair.checked}) {
                const vcl::TPoint point = at(*radio, place);
                const vcl::TPoint origin = ShownOrigin(*radio);
                SCOPED_TRACE(radio->Name() + " at " + std::to_string(point.X) + ", " +
                             std::to_string(point.Y));
                // The point is turned into form coordinates and hit-tested first, so that a failed
                // check cannot come from another control lying over the point.
                ASSERT_EQ(ControlAt(*form, {origin.X + point.X, origin.Y + point.Y}), radio)
                    << "the point lies on the button, nothing over it";
                vcl::testing::Click(*radio, point);
                EXPECT_TRUE(radio->Checked());
                EXPECT_FALSE((radio == pair.other ? pair.checked : pair.other)->Checked());
            }
        }
    }
}

TEST_F(MainWindow, GroupBox3IsAChildOfTheWindowStackedAboveGroupBox2) {
    // GroupBox3 belongs to the form even though its origin (16, 128) falls inside GroupBox2's
    // area, which starts at (8, 72).
    EXPECT_EQ(form->GroupBox3->Parent(), form);
    EXPECT_EQ(ShownOrigin(*form->GroupBox3), (vcl::TPoint{16, 128}));
    EXPECT_EQ(ShownOrigin(*form->GroupBox2), (vcl::TPoint{8, 72}));
    // A hit test inside the overlap finds GroupBox3 or one of its children. This shows it lies
    // above GroupBox2.
    EXPECT_TRUE(IsOrLiesOn(ControlAt(*form, {100, 150}), form->GroupBox3));
}

TEST_F(MainWindow, ButtonCoversTheWarningPairWhichSitsInsideItsFrame) {
    // BLicz shares Warn2's bounds exactly. Warn1, the text, sits inside that frame six pixels
    // below its top.
    EXPECT_EQ(form->BLicz->Bounds(), form->Warn2->Bounds());
    // All three lie on the form itself: their bounds are on its client area.
    const vcl::TBounds frame = ShownBounds(*form->Warn2);
    const vcl::TBounds text = ShownBounds(*form->Warn1);
    EXPECT_TRUE(Contains(frame, text));
    EXPECT_EQ(text.Top - frame.Top, 6);
    const vcl::TPoint centre{frame.Left + frame.Width / 2, frame.Top + frame.Height / 2};
    // At the shared centre the hit test finds the button, so BLicz lies above the warning pair.
    EXPECT_EQ(ControlAt(*form, centre), form->BLicz);
}

// Enter presses BLicz from any control, once; with Shift or Ctrl it does not.
TEST_F(MainWindow, EnterPressesTheDefaultButtonFromEveryControl) {
    Enter(form->EStosunek, "50");
    Enter(form->EKomponent, "5");
    // From here BLicz's clicks are counted before the real handler runs. The returned count is not
    // needed.
    CountClicks();
    const std::vector<vcl::TWinControl*> places{form->EStosunek, form->EKomponent, form->R1Litr,
                                                form->RKBenzyna, form->BLicz,      form->EWynik,
                                                form->R2Litr};
    // Shift, Ctrl and no modifier, each tried with both Return and the keypad's Enter, from each
    // place.
    const vcl::TShiftState shifts[] = {vcl::ssShift, vcl::ssCtrl, 0};
    for (vcl::TWinControl* place : places) {
        for (const vcl::TShiftState shift : shifts) {
            for (const TKey key : {TKey::Return, TKey::Enter}) {
                place->SetFocus();
                const int before = clicks;
                // The result is emptied first, so "0,1" (5 / 50 litres) can only come from this
                // key's click.
                form->EWynik->SetText("");
                PressKey(key, shift);
                const int expected = shift == 0 ? 1 : 0;
                EXPECT_EQ(clicks - before, expected) << place->Name() << " shift " << shift;
                EXPECT_EQ(form->EWynik->Text(), expected != 0 ? "0,1" : "") << place->Name();
            }
        }
    }
    // Neither the clicks nor the suppressed presses may raise a message box.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainWindow, EnterDoesNothingWhileTheButtonIsDisabledOrReplacedByTheWarning) {
    CountClicks();
    Enter(form->EStosunek, "50");
    // With only EStosunek filled, BLicz is still disabled.
    PressKey(TKey::Return); // disabled
    Enter(form->EKomponent, "5x");
    PressKey(TKey::Return); // hidden behind the warning
    // Once both fields are filled the button is enabled, but "5x" shows the warning over it, and
    // Return still must not reach it.
    EXPECT_TRUE(form->BLicz->Enabled());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form->EWynik->Text(), "");
}

TEST_F(MainWindow, EscapeDoesNothingAndSpacePressesTheFocusedButton) {
    Enter(form->EStosunek, "50");
    Enter(form->EKomponent, "5");
    CountClicks();
    // Escape neither closes the window nor moves the focus.
    PressKey(TKey::Escape);
    EXPECT_TRUE(ShownVisible(*form));
    EXPECT_EQ(Focused(), form->EKomponent);
    EXPECT_EQ(clicks, 0);
    form->BLicz->SetFocus();
    PressKey(TKey::Space);
    EXPECT_EQ(clicks, 1);
    // The fixture's Click lands near BLicz's left edge, and it counts as a second click.
    Click(form->BLicz);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(form->EWynik->Text(), "0,1");
}

TEST_F(MainWindow, MenuBarOffersBothCommandsWithTheirAccessKeys) {
    const auto entries = ShownMenuBar(*form);
    ASSERT_EQ(entries.size(), 2u);
    // The & marks each entry's access key, so Alt+O reaches "O Programie".
    EXPECT_EQ(entries[0].Caption, "&Koniec");
    EXPECT_EQ(entries[1].Caption, "&O Programie");
    EXPECT_FALSE(entries[0].DropDown);

    int chosen = 0;
    // The item's handler is replaced before any use, so choosing the item only counts and checks
    // its sender.
    form->OProgramie1->OnClick = [&](vcl::TObject* sender) {
        EXPECT_EQ(sender, form->OProgramie1);
        ++chosen;
    };
    PressKey(TKey('O'), vcl::ssAlt);
    EXPECT_EQ(chosen, 1);
    ClickMenuItem(*form->OProgramie1);
    EXPECT_EQ(chosen, 2);
    // Neither way of choosing it ends the run.
    EXPECT_FALSE(vcl::Application->Terminated());
}

TEST_F(MainWindow, ResultFieldTakesTheFocusAndCopiesButTakesNoEdits) {
    form->EWynik->SetText("0,1");
    form->EStosunek->SetFocus();
    // With empty fields BLicz is disabled and skipped, so four Tabs go EKomponent, R1Litr,
    // RKBenzyna, EWynik.
    for (int i = 0; i < 4; ++i) {
        PressKey(TKey::Tab);
    }
    ASSERT_EQ(Focused(), form->EWynik);
    TypeText("7");
    PressKey(TKey::Backspace);
    PressKey(TKey::Delete);
    SetClipboardText("999");
    PressKey(TKey('V'), vcl::ssCtrl);
    // Typing, Backspace, Delete and pasting "999" all leave the read-only text as it was.
    EXPECT_EQ(form->EWynik->Text(), "0,1");
    PressKey(TKey('A'), vcl::ssCtrl);
    // Ctrl+A then Ctrl+C must still copy the whole read-only text.
    PressKey(TKey('C'), vcl::ssCtrl);
    EXPECT_EQ(ClipboardText(), "0,1");
}

// Each way an input changes after a calculation; `before` sets up the inputs
// the calculation is made from (a radio button to be checked unchecked).
struct InputChange {
    const char* what;
    // An empty `before` is skipped by the loop.
    std::function<void(TForm1&)> before;
    std::function<void(TForm1&)> change;
};

TEST_F(MainWindow, AnyInputChangeAfterACalculationTakesTheResultAwayAndCalculatesNothing) {
    // The word's bounds are measured before any result exists. Each change must bring the label
    // back to exactly this size.
    const vcl::TBounds emptyWord = ShownBounds(*form->LWynik);
    // Built from a member pointer, the lambda clicks whatever button that form member holds when
    // the case runs.
    const auto clickBefore = [](vcl::TRadioButton* TForm1::*radio) {
        return [radio](TForm1& f) {
            Click(f.*radio);
        };
    };
    // The form is not rebuilt between cases, so a case's radio state carries into the next one.
    // For example, "a click on R1MLitr" leaves R1MLitr checked, so the Down case first clicks
    // R1Litr back.
    const InputChange changes[] = {
        {"a digit typed at the end of EStosunek",
         {},
         [](TForm1& f) {
             vcl::testing::Click(*f.EStosunek);
             PressKey(TKey::End);
             TypeText("0");
         }},
        {"Backspace in EKomponent",
         {},
         [](TForm1& f) {
             vcl::testing::Click(*f.EKomponent);
             PressKey(TKey::End);
             PressKey(TKey::Backspace);
         }},
        {"a letter typed into EKomponent",
         {},
         [](TForm1& f) {
             vcl::testing::Click(*f.EKomponent);
             TypeText("x");
         }},
        {"the program's write to EStosunek",
         {},
         [](TForm1& f) {
             f.EStosunek->SetText("40");
         }},
        {"a click on R1Litr", clickBefore(&TForm1::R1MLitr),
         [](TForm1& f) {
             Click(f.R1Litr);
         }},
        {"a click on R1MLitr",
         {},
         [](TForm1& f) {
             Click(f.R1MLitr);
         }},
        {"a click on RKBenzyna", clickBefore(&TForm1::RKOlej),
         [](TForm1& f) {
             Click(f.RKBenzyna);
         }},
        {"a click on RKOlej",
         {},
         [](TForm1& f) {
             Click(f.RKOlej);
         }},
        {"a click on R2Litr", clickBefore(&TForm1::R2MLitr),
         [](TForm1& f) {
             Click(f.R2Litr);
         }},
        {"a click on R2MLitr",
         {},
         [](TForm1& f) {
             Click(f.R2MLitr);
         }},
        {"Down from R1Litr, checking R1MLitr", clickBefore(&TForm1::R1Litr),
         [](TForm1& f) {
             f.R1Litr->SetFocus();
             PressKey(TKey::Down);
         }},
        {"Right from RKBenzyna, checking RKOlej", clickBefore(&TForm1::RKBenzyna),
         [](TForm1& f) {
             f.RKBenzyna->SetFocus();
             PressKey(TKey::Right);
         }},
        {"the program checking R2MLitr", clickBefore(&TForm1::R2Litr),
         [](TForm1& f) {
             f.R2MLitr->SetChecked(true);
         }},
    };
    for (const InputChange& c : changes) {
        // Both fields are entered again each time, because earlier changes leave texts such as
        // "500", "5x" or "40".
        Enter(form->EStosunek, "50");
        Enter(form->EKomponent, "50");
        if (c.before) {
            c.before(*form);
        }
        PressKey(TKey::Return);
        // A result must exist before the change, or its removal would prove nothing.
        ASSERT_FALSE(form->EWynik->Text().empty()) << c.what;
        ASSERT_FALSE(form->LWynik->Caption().empty()) << c.what;
        // Boxes are cleared here, so only the change can add one.
        boxes.clear();
        c.change(*form);
        EXPECT_EQ(form->EWynik->Text(), "") << c.what;
        EXPECT_EQ(form->LWynik->Caption(), "") << c.what;
        EXPECT_EQ(ShownBounds(*form->LWynik), emptyWord) << c.what;
        EXPECT_TRUE(boxes.empty()) << c.what;
    }
}

TEST_F(MainWindow, AClickOnTheCheckedRadioButtonLeavesTheResult) {
    Enter(form->EStosunek, "50");
    Enter(form->EKomponent, "5");
    // With millilitres out, 5 litres at a ratio of 50 gives 0,1 l, which is 100 ml.
    Click(form->R2MLitr);
    PressKey(TKey::Return);
    ASSERT_EQ(form->EWynik->Text(), "100");
    // These are the buttons that are already checked in each group. Clicking them changes no
    // input, so result and word stay.
    for (vcl::TRadioButton* radio : {form->R1Litr, form->RKBenzyna, form->R2MLitr}) {
        Click(radio);
        EXPECT_TRUE(radio->Checked()) << radio->Name();
        EXPECT_EQ(form->EWynik->Text(), "100") << radio->Name();
        EXPECT_EQ(form->LWynik->Caption(), "oleju.") << radio->Name();
    }
}

TEST_F(MainWindow, ResultWordWidensToTheRightKeepingItsLeftEdge) {
    const int emptyWidth = form->LWynik->Width();
    Enter(form->EStosunek, "50");
    Enter(form->EKomponent, "5");
    PressKey(TKey::Return);
    // The label's left edge stays at 128 whichever word it shows.
    EXPECT_EQ(form->LWynik->Left(), 128);
    EXPECT_GT(form->LWynik->Width(), emptyWidth);
    const int petrolWidth = form->LWynik->Width();
    // Oil as the known component makes the word "benzyny.", which must end wider than "oleju.".
    Click(form->RKOlej);
    PressKey(TKey::Return);
    EXPECT_EQ(form->LWynik->Caption(), "benzyny.");
    EXPECT_EQ(form->LWynik->Left(), 128);
    EXPECT_GT(form->LWynik->Width(), petrolWidth);
}

} // namespace
