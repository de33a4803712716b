// The About dialog as a user meets it: opened from the main window's menu,
// read, hovered, clicked, and closed with the keyboard or the mouse.

#include "AboutFixture.h"

#include "vcl/Menus.h"

#include <QFontMetrics>
#include <QMenuBar>

namespace {

using real_input::Click;
using real_input::Key;
using real_input::MoveTo;

// The link's caption and its URL are both built from this one value.
const std::string kMakerAddress = PALIWEX_MAKER_ADDRESS;

// Whether the text, wrapped at word boundaries in the control's font, fits
// inside the control's box.
bool FitsItsBox(const vcl::TControl* control) {
    const QWidget* widget = control->Widget();
    const QRect box = widget->rect();
    // The text is laid out at the box's width in an area ten times its height, so the width alone
    // decides where lines wrap, and the height that is needed can then exceed the real one.
    const QRect needed = QFontMetrics(widget->font())
                             .boundingRect(QRect(0, 0, box.width(), 10 * box.height()),
                                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                           QString::fromStdString(control->Caption()));
    // A word wider than the box fails the width test; one wrapped line too many fails the height
    // test.
    return needed.width() <= box.width() && needed.height() <= box.height();
}

TEST_F(AboutDialog, OpensFromTheMenuAsADesignedFixedDialogWithTheFocusOnOK) {
    WithDialogOpen([] {
        QWidget* window = Form2->Widget();
        EXPECT_EQ(QApplication::activeModalWidget(), window);
        EXPECT_EQ(window->windowTitle(), "O Programie...");
        EXPECT_EQ(window->pos(), QPoint(285, 230));
        EXPECT_EQ(Form2->ClientWidget()->size(), QSize(377, 222));
        // A fixed size shows up as equal minimum and maximum sizes, not as a window flag.
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        for (const Qt::WindowType button :
             {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
              Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint}) {
            EXPECT_FALSE(flags & button) << "no title-bar buttons: " << button;
        }
        EXPECT_EQ(Form2->ActiveControl(), Form2->Button1);
        EXPECT_TRUE(Form2->Button1->Widget()->hasFocus());
        // Clicking OK ends the modal loop, which lets WithDialogOpen return.
        Click(Form2->Button1);
    });
    // OK gives mrCancel, not an OK result.
    EXPECT_EQ(Form2->ModalResult(), vcl::mrCancel);

    // The same by the mouse on the menu bar.
    QMenuBar* bar = Form1->MainMenu1->Bar();
    // The dialog opens from the bar's second action; the centre of that action is mapped into
    // window coordinates before the click.
    const QPoint item = bar->actionGeometry(bar->actions().at(1)).center();
    // This time the menu click opens the dialog and Enter closes it.
    WithDialogOpen([] { Key(Form2, Qt::Key_Return); },
                   [&] {
                       QTest::mouseClick(bar->window()->windowHandle(), Qt::LeftButton,
                                         Qt::NoModifier, bar->mapTo(bar->window(), item));
                   });
}

TEST_F(AboutDialog, BothTextsAreShownWholeInTheirBoxes) {
    EXPECT_EQ(Form2->StaticText1->Caption(),
              "Program wspomagający dobranie odpowiedniej ilości składników do sporządzenia "
              "mieszanki benzyny z olejem, używanej do zasilania silników dwusuwowych. Wystarczy "
              "wypełnić wymagane pola, wybrać odpowiadającą jednostkę miary i wcisnąć przycisk "
              "\"Oblicz\".");
    for (const vcl::TStaticText* text : {Form2->StaticText1, Form2->StaticText2}) {
        EXPECT_EQ(text->Widget()->size(), QSize(329, 57)) << text->Name();
        EXPECT_TRUE(FitsItsBox(text)) << text->Name() << ": " << text->Caption();
        EXPECT_FALSE(text->TabStop());
        EXPECT_FALSE(text->CanFocus());
    }
    // The invitation and the link share the group's last line, each on one line.
    EXPECT_EQ(Form2->RUrllabel1->Caption(), "http://" + kMakerAddress);
    EXPECT_EQ(Form2->RUrllabel1->URL(), kMakerAddress);
    for (const vcl::TLabel* label : {Form2->Label1, static_cast<vcl::TLabel*>(Form2->RUrllabel1)}) {
        const QFontMetrics metrics(label->Widget()->font());
        // The width must equal the caption's advance on one line, so any wrapping or padding fails
        // this check.
        EXPECT_EQ(label->Width(),
                  metrics.horizontalAdvance(QString::fromStdString(label->Caption())));
        EXPECT_EQ(label->Top(), 152);
    }
    // Strict less-than keeps at least one pixel between the invitation and the link.
    EXPECT_LT(Form2->Label1->Left() + Form2->Label1->Width(), Form2->RUrllabel1->Left());
    EXPECT_LE(Form2->RUrllabel1->Left() + Form2->RUrllabel1->Width(), Form2->GroupBox1->Width());
    EXPECT_TRUE(Form2->RUrllabel1->Widget()->font().bold());
    EXPECT_TRUE(Form2->RUrllabel1->Widget()->font().underline());
}

// Each way of pressing OK closes the dialog at once, with the cancel result
// of a close request, and the main window takes typing again.
TEST_F(AboutDialog, EnterSpaceOrAClickOnOKClosesItAndTheMainWindowTakesInputAgain) {
    const std::pair<const char*, std::function<void()>> kWays[] = {
        {"Enter",
         [] {
             Key(Form2, Qt::Key_Return);
         }},
        {"keypad Enter",
         [] {
             Key(Form2, Qt::Key_Enter, Qt::KeypadModifier);
         }},
        {"Space",
         [] {
             Key(Form2, Qt::Key_Space);
         }},
        {"click",
         [] {
             Click(Form2->Button1);
         }},
    };
    // One digit is added on each pass, so after the four ways the field must hold "1111"; a
    // keystroke lost in any pass leaves a shorter string.
    QString typed;
    for (const auto& [way, press] : kWays) {
        WithDialogOpen(press);
        EXPECT_FALSE(DialogShown()) << way;
        EXPECT_EQ(Form2->ModalResult(), vcl::mrCancel) << way;
        EXPECT_EQ(QApplication::activeWindow(), Form1->Widget()) << way;
        real_input::Type(Form1, "1");
        typed += "1";
        EXPECT_EQ(QString::fromStdString(Form1->EStosunek->Text()), typed) << way;
    }
}

TEST_F(AboutDialog, EscapeAndTabLeaveItOpenWithTheFocusOnOK) {
    WithDialogOpen([] {
        // None of these keys, Down and Shift+Tab included, may close the dialog or move the focus
        // off OK.
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_Tab, Qt::NoModifier},
              std::pair{Qt::Key_Backtab, Qt::ShiftModifier},
              std::pair{Qt::Key_Down, Qt::NoModifier}}) {
            Key(Form2, key, modifiers);
            // Lets the key's queued effects land before the checks.
            QApplication::processEvents();
            EXPECT_TRUE(DialogShown()) << key;
            EXPECT_EQ(Form2->ActiveControl(), Form2->Button1) << key;
        }
        Click(Form2->StaticText1); // the texts take no focus either
        EXPECT_EQ(Form2->ActiveControl(), Form2->Button1);
        // Enter finally closes it, as WithDialogOpen requires.
        Key(Form2, Qt::Key_Return);
    });
}

TEST_F(AboutDialog, ReopensAsTheSameWindowWhereItWasLast) {
    // The pointers are kept from before the first opening so that the second opening can be
    // compared with them.
    TForm2* const dialog = Form2;
    QWidget* const window = Form2->Widget();
    WithDialogOpen([] {
        EXPECT_EQ(Form2->Widget()->pos(), QPoint(285, 230));
        Form2->Widget()->move(300, 260); // as dragging it by its title bar does
        Key(Form2, Qt::Key_Return);
    });
    WithDialogOpen([&] {
        EXPECT_EQ(Form2, dialog);
        EXPECT_EQ(Form2->Widget(), window);
        // The position set during the first opening is kept, so the dialog is shown again rather
        // than rebuilt from its layout.
        EXPECT_EQ(window->pos(), QPoint(300, 260));
        EXPECT_EQ(Form2->ActiveControl(), Form2->Button1);
        Key(Form2, Qt::Key_Return);
    });
}

TEST_F(AboutDialog, TheMainWindowTakesNoInputWhileItShows) {
    int menuChoices = 0;
    const vcl::TNotifyEvent showAbout = Form1->OProgramie1->OnClick;
    // The wrapper counts each menu choice and still calls the original handler, so the dialog
    // opens as before.
    Form1->OProgramie1->OnClick = [&](vcl::TObject* sender) {
        ++menuChoices;
        showAbout(sender);
    };
    // While the modal loop runs, clicks, typing and Alt shortcuts sent to the main window must
    // change nothing there and must not end the application.
    WithDialogOpen([] {
        Click(Form1->EKomponent);
        real_input::Type(Form1, "7");
        Key(Form1, Qt::Key_O, Qt::AltModifier);
        Key(Form1, Qt::Key_K, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_EQ(Form1->EKomponent->Text(), "");
        EXPECT_FALSE(Form1->EKomponent->Focused());
        EXPECT_TRUE(DialogShown());
        EXPECT_FALSE(vcl::Application->Terminated());
        Key(Form2, Qt::Key_Return);
    });
    // Only one choice: the Alt+O pressed while the dialog showed never reached the menu.
    EXPECT_EQ(menuChoices, 1);
    Click(Form1->EKomponent);
    real_input::Type(Form1, "7");
    EXPECT_EQ(Form1->EKomponent->Text(), "7");
}

TEST_F(AboutDialog, TheLinkTurnsRedUnderThePointerAndOpensTheSiteLeavingTheDialogOpen) {
    std::vector<std::string> opened;
    // The hook records each address in place of the shell opening it.
    vcl::Application->SetShellOpenHook(
        [&](std::string_view address) { opened.emplace_back(address); });
    WithDialogOpen([&] {
        TRUrllabel* link = Form2->RUrllabel1;
        EXPECT_EQ(link->Font().Color, vcl::clBlue);
        MoveTo(link);
        EXPECT_EQ(link->Font().Color, vcl::clRed);
        MoveTo(Form2->Button1);
        EXPECT_EQ(link->Font().Color, vcl::clBlue);
        Click(link);
        EXPECT_EQ(opened, std::vector<std::string>{"http://" + kMakerAddress});
        QApplication::processEvents();
        EXPECT_TRUE(DialogShown());
        EXPECT_EQ(QApplication::activeModalWidget(), Form2->Widget());
        Click(Form2->Button1);
    });
    // The fixture's recorded message-box requests stay empty, so following the link raised no
    // message box.
    EXPECT_TRUE(boxes.empty());
}

} // namespace
