// The mixture window as built: its initial state, its keyboard handling, its
// radio groups, its menu and the read-only result field.

#include "MainWindowFixture.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>

#include <algorithm>

namespace {

TEST_F(MainWindow, OpensInItsDesignedState) {
    QWidget* window = form->Widget();
    EXPECT_EQ(window->windowTitle(), "Paliwex");
    EXPECT_EQ(window->pos(), QPoint(264, 128));
    EXPECT_EQ(form->ClientWidget()->size(), QSize(201, 329));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);

    EXPECT_EQ(Focused(), form->EStosunek);
    for (vcl::TEdit* edit : {form->EStosunek, form->EKomponent, form->EWynik}) {
        EXPECT_EQ(edit->Text(), "") << edit->Name();
    }
    EXPECT_EQ(form->LWynik->Caption(), "");
    EXPECT_TRUE(form->R1Litr->Checked() && form->RKBenzyna->Checked() && form->R2Litr->Checked());
    EXPECT_FALSE(form->R1MLitr->Checked() || form->RKOlej->Checked() || form->R2MLitr->Checked());
    EXPECT_TRUE(form->BLicz->Widget()->isVisible());
    EXPECT_FALSE(form->BLicz->Widget()->isEnabled());
    EXPECT_FALSE(form->Warn1->Widget()->isVisible());
    EXPECT_FALSE(form->Warn2->Widget()->isVisible());
    EXPECT_TRUE(form->EWynik->ReadOnly());
}

TEST_F(MainWindow, ControlsCarryTheirNamesAndTheEditsTheirGroupsCaptions) {
    EXPECT_EQ(form->BLicz->Widget()->objectName(), "BLicz");
    EXPECT_EQ(form->R2MLitr->Widget()->objectName(), "R2MLitr");
    EXPECT_EQ(form->EStosunek->Widget()->accessibleName(), "Podaj stosunek oleju do benzyny");
    EXPECT_EQ(form->EKomponent->Widget()->accessibleName(),
              QString::fromUtf8("Podaj ilość komponentu"));
    EXPECT_EQ(form->EWynik->Widget()->accessibleName(), "Wynik");
}

// The tab sequence, as the focus moves from EStosunek with Tab (forward) or
// Shift+Tab (backward).
std::vector<vcl::TWinControl*> Cycle(TForm1* form, bool withButton, bool forward) {
    std::vector<vcl::TWinControl*> order{form->EStosunek, form->EKomponent, form->R1Litr,
                                         form->RKBenzyna};
    if (withButton) {
        order.push_back(form->BLicz);
    }
    order.insert(order.end(), {form->EWynik, form->R2Litr});
    if (!forward) {
        std::reverse(order.begin() + 1, order.end());
    }
    order.push_back(form->EStosunek);
    return order;
}

TEST_F(MainWindow, TabAndShiftTabCycleThroughTheTabStops) {
    for (const bool withButton : {false, true}) {
        if (withButton) {
            Enter(form->EStosunek, "50");
            Enter(form->EKomponent, "5");
            form->EStosunek->SetFocus();
        }
        for (const bool forward : {true, false}) {
            const auto expected = Cycle(form, withButton, forward);
            ASSERT_EQ(Focused(), expected.front());
            for (size_t i = 1; i < expected.size(); ++i) {
                Press(Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
                EXPECT_EQ(Focused(), expected[i])
                    << "button " << withButton << ", forward " << forward << ", step " << i << ": "
                    << Focused()->Name();
            }
        }
    }
}

TEST_F(MainWindow, TabReachesOnlyTheCheckedRadioButtonAndCtrlTabMovesNothing) {
    Click(form->R1MLitr);
    form->EKomponent->SetFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), form->R1MLitr);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Focused(), form->R1MLitr);
}

TEST_F(MainWindow, TabIntoAnEditSelectsItsText) {
    Enter(form->EKomponent, "123");
    form->EStosunek->SetFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(static_cast<QLineEdit*>(form->EKomponent->Widget())->selectedText(), "123");
}

struct ArrowCase {
    const char* from;
    Qt::Key key;
    const char* to;
};

TEST_F(MainWindow, ArrowKeysMoveAmongTheControlsOfOneParent) {
    const ArrowCase cases[] = {
        {"R1Litr", Qt::Key_Up, "EKomponent"},       {"R1Litr", Qt::Key_Left, "EKomponent"},
        {"R1Litr", Qt::Key_Down, "R1MLitr"},        {"R1MLitr", Qt::Key_Down, "EKomponent"},
        {"R1MLitr", Qt::Key_Right, "EKomponent"},   {"RKBenzyna", Qt::Key_Right, "RKOlej"},
        {"RKOlej", Qt::Key_Right, "RKBenzyna"},     {"RKBenzyna", Qt::Key_Up, "RKOlej"},
        {"R2Litr", Qt::Key_Up, "EWynik"},           {"R2MLitr", Qt::Key_Down, "EWynik"},
        {"EKomponent", Qt::Key_Down, "EKomponent"}, // an edit keeps the arrows for its caret
    };
    for (const ArrowCase& c : cases) {
        auto* from = dynamic_cast<vcl::TWinControl*>(form->FindComponent(c.from));
        from->SetFocus();
        Press(c.key);
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->Name(), c.to) << c.from << " key " << c.key;
    }
}

// With "Oblicz" enabled an edit's unused Up and Down once reached the form
// through the group box and moved the focus to the button.
TEST_F(MainWindow, ArrowKeysInAnEditOnlyMoveItsCaretWhateverTheButtonsState) {
    Enter(form->EStosunek, "50");
    Enter(form->EKomponent, "25");
    Press(Qt::Key_Return);
    ASSERT_TRUE(form->BLicz->Enabled());
    ASSERT_EQ(form->EWynik->Text(), "0,5"); // every text has a caret place on each side of 1

    struct EditArrowCase {
        Qt::Key key;
        int caretAfter; // from 1
    };
    const EditArrowCase cases[] = {
        {Qt::Key_Left, 0}, {Qt::Key_Right, 2}, {Qt::Key_Up, 1}, {Qt::Key_Down, 1}};
    for (vcl::TEdit* edit : {form->EStosunek, form->EKomponent, form->EWynik}) {
        auto* line = static_cast<QLineEdit*>(edit->Widget());
        for (const EditArrowCase& c : cases) {
            edit->SetFocus();
            line->setCursorPosition(1);
            Press(c.key);
            ASSERT_NE(Focused(), nullptr);
            EXPECT_EQ(Focused()->Name(), edit->Name()) << edit->Name() << " key " << c.key;
            EXPECT_EQ(line->cursorPosition(), c.caretAfter) << edit->Name() << " key " << c.key;
        }
    }
}

TEST_F(MainWindow, ArrowOntoARadioButtonChecksItWithinItsGroupOnly) {
    form->R1Litr->SetFocus();
    Press(Qt::Key_Down);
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

TEST_F(MainWindow, GroupBox3IsAChildOfTheWindowStackedAboveGroupBox2) {
    EXPECT_EQ(form->GroupBox3->Parent(), form);
    EXPECT_EQ(form->GroupBox3->Widget()->mapTo(form->ClientWidget(), QPoint(0, 0)),
              QPoint(16, 128));
    EXPECT_EQ(form->GroupBox2->Widget()->mapTo(form->ClientWidget(), QPoint(0, 0)), QPoint(8, 72));
    QWidget* top = form->ClientWidget()->childAt(100, 150);
    EXPECT_TRUE(top == form->GroupBox3->Widget() || form->GroupBox3->Widget()->isAncestorOf(top));
}

TEST_F(MainWindow, ButtonCoversTheWarningPairWhichSitsInsideItsFrame) {
    EXPECT_EQ(form->BLicz->Bounds(), form->Warn2->Bounds());
    const QRect frame = form->Warn2->Widget()->geometry();
    const QRect text = form->Warn1->Widget()->geometry();
    EXPECT_TRUE(frame.contains(text));
    EXPECT_EQ(text.top() - frame.top(), 6);
    QWidget* top = form->ClientWidget()->childAt(frame.center());
    EXPECT_EQ(top, form->BLicz->Widget());
}

// Enter presses BLicz from any control, once; with Shift or Ctrl it does not.
TEST_F(MainWindow, EnterPressesTheDefaultButtonFromEveryControl) {
    Enter(form->EStosunek, "50");
    Enter(form->EKomponent, "5");
    CountClicks();
    const std::vector<vcl::TWinControl*> places{form->EStosunek, form->EKomponent, form->R1Litr,
                                                form->RKBenzyna, form->BLicz,      form->EWynik,
                                                form->R2Litr};
    for (vcl::TWinControl* place : places) {
        for (const auto modifiers : {Qt::ShiftModifier, Qt::ControlModifier, Qt::NoModifier}) {
            for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
                place->SetFocus();
                const int before = clicks;
                form->EWynik->SetText("");
                Press(key, modifiers);
                const int expected = modifiers == Qt::NoModifier ? 1 : 0;
                EXPECT_EQ(clicks - before, expected) << place->Name() << " modifiers " << modifiers;
                EXPECT_EQ(form->EWynik->Text(), expected != 0 ? "0,1" : "") << place->Name();
            }
        }
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainWindow, EnterDoesNothingWhileTheButtonIsDisabledOrReplacedByTheWarning) {
    CountClicks();
    Enter(form->EStosunek, "50");
    Press(Qt::Key_Return); // disabled
    Enter(form->EKomponent, "5x");
    Press(Qt::Key_Return); // hidden behind the warning
    EXPECT_TRUE(form->BLicz->Enabled());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form->EWynik->Text(), "");
}

TEST_F(MainWindow, EscapeDoesNothingAndSpacePressesTheFocusedButton) {
    Enter(form->EStosunek, "50");
    Enter(form->EKomponent, "5");
    CountClicks();
    Press(Qt::Key_Escape);
    EXPECT_TRUE(form->Widget()->isVisible());
    EXPECT_EQ(Focused(), form->EKomponent);
    EXPECT_EQ(clicks, 0);
    form->BLicz->SetFocus();
    Press(Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    Click(form->BLicz);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(form->EWynik->Text(), "0,1");
}

TEST_F(MainWindow, MenuBarOffersBothCommandsWithTheirAccessKeys) {
    const auto actions = form->MainMenu1->Bar()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "&Koniec");
    EXPECT_EQ(actions[1]->text(), "&O Programie");
    EXPECT_EQ(actions[0]->menu(), nullptr);

    int chosen = 0;
    form->OProgramie1->OnClick = [&](vcl::TObject* sender) {
        EXPECT_EQ(sender, form->OProgramie1);
        ++chosen;
    };
    Press(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(chosen, 1);
    QTest::mouseClick(form->MainMenu1->Bar(), Qt::LeftButton, Qt::NoModifier,
                      form->MainMenu1->Bar()->actionGeometry(actions[1]).center());
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(vcl::Application->Terminated());
}

TEST_F(MainWindow, ResultFieldTakesTheFocusAndCopiesButTakesNoEdits) {
    form->EWynik->SetText("0,1");
    form->EStosunek->SetFocus();
    for (int i = 0; i < 4; ++i) {
        Press(Qt::Key_Tab);
    }
    ASSERT_EQ(Focused(), form->EWynik);
    TypeText("7");
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Delete);
    QApplication::clipboard()->setText("999");
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->EWynik->Text(), "0,1");
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "0,1");
}

TEST_F(MainWindow, RadioChangesLeaveAShownResultAsItIs) {
    Enter(form->EStosunek, "50");
    Enter(form->EKomponent, "5");
    Press(Qt::Key_Return);
    for (vcl::TRadioButton* radio : {form->R1MLitr, form->RKOlej, form->R2MLitr}) {
        Click(radio);
    }
    EXPECT_EQ(form->EWynik->Text(), "0,1");
    EXPECT_EQ(form->LWynik->Caption(), "oleju.");
}

TEST_F(MainWindow, ResultWordWidensToTheRightKeepingItsLeftEdge) {
    const int emptyWidth = form->LWynik->Width();
    Enter(form->EStosunek, "50");
    Enter(form->EKomponent, "5");
    Press(Qt::Key_Return);
    EXPECT_EQ(form->LWynik->Left(), 128);
    EXPECT_GT(form->LWynik->Width(), emptyWidth);
    const int petrolWidth = form->LWynik->Width();
    Click(form->RKOlej);
    Press(Qt::Key_Return);
    EXPECT_EQ(form->LWynik->Caption(), "benzyny.");
    EXPECT_EQ(form->LWynik->Left(), 128);
    EXPECT_GT(form->LWynik->Width(), petrolWidth);
}

} // namespace
