// The About dialog as a user meets it: opened from the main window's menu,
// read, hovered, clicked, and closed with the keyboard or the mouse.

#include "AboutFixture.h"

#include "vcl/Menus.h"

#include <algorithm>
#include <string_view>

namespace {

using vcl::TKey;
using vcl::testing::Click;
using vcl::testing::PressKey;
namespace ui = vcl::testing;

const std::string kMakerAddress = PALIWEX_MAKER_ADDRESS;

// A desktop shows the dialog at its designed place on the screen, and the
// user may drag it. A page has no screen: it centres its windows in the
// page, the main one and the dialog alike, and they are not dragged. A new
// backend adds its row.
struct WindowPlaceCase {
    std::string_view backend;
    bool designedPlace;
    bool draggable;
};
constexpr WindowPlaceCase kWindowPlaces[] = {
    {"qt", true, true}, {"win32", true, true}, {"web", false, false}};

const WindowPlaceCase& WindowPlaces() {
    const auto* found =
        std::find_if(std::begin(kWindowPlaces), std::end(kWindowPlaces),
                     [](const WindowPlaceCase& c) { return c.backend == PALIWEX_BACKEND; });
    EXPECT_NE(found, std::end(kWindowPlaces)) << "window places unknown for " << PALIWEX_BACKEND;
    return found != std::end(kWindowPlaces) ? *found : kWindowPlaces[0];
}

vcl::TPoint PlaceOf(const vcl::TBounds& shown) {
    return {shown.Left, shown.Top};
}

// The dialog where it first shows: its designed place, or on the page the
// main window's middle column (both windows' frames have the same sides,
// so their client areas' middles line up).
void ExpectFirstPlace(const vcl::TBounds& shown) {
    if (WindowPlaces().designedPlace) {
        EXPECT_EQ(PlaceOf(shown), (vcl::TPoint{285, 230}));
        return;
    }
    const vcl::TBounds main = ui::ShownBounds(*Form1);
    EXPECT_NEAR(2 * shown.Left + shown.Width, 2 * main.Left + main.Width, 2)
        << "centred on the page with the main window";
    EXPECT_GT(shown.Top, 0);
}

TEST_F(AboutDialog, OpensFromTheMenuAsADesignedFixedDialogWithTheFocusOnOK) {
    WithDialogOpen([] {
        EXPECT_EQ(ui::ModalForm(), Form2);
        EXPECT_EQ(ui::ShownCaption(*Form2), "O Programie...");
        const vcl::TBounds window = ui::ShownBounds(*Form2);
        EXPECT_EQ((vcl::TSize{window.Width, window.Height}), (vcl::TSize{377, 222}))
            << "its client area's size";
        ExpectFirstPlace(window);
        const ui::TShownFrame frame = ui::ShownFrame(*Form2);
        EXPECT_TRUE(frame.FixedSize) << "not resizable";
        EXPECT_TRUE(frame.Dialog);
        EXPECT_TRUE(frame.TitleBar);
        const std::pair<const char*, bool> kButtons[] = {
            {"system menu", frame.SystemMenu}, {"close", frame.CloseBox},
            {"minimize", frame.MinimizeBox},   {"maximize", frame.MaximizeBox},
            {"help", frame.HelpBox},
        };
        for (const auto& [button, shown] : kButtons) {
            EXPECT_FALSE(shown) << "no title-bar buttons: " << button;
        }
        EXPECT_EQ(Form2->ActiveControl(), Form2->Button1);
        EXPECT_EQ(ui::FocusedControl(), Form2->Button1);
        Click(*Form2->Button1);
    });
    EXPECT_EQ(Form2->ModalResult(), vcl::mrCancel);

    // The same by the mouse on the menu bar: its second item.
    const vcl::TMenuItem& item = *Form1->MainMenu1->Items().at(1);
    WithDialogOpen([] { PressKey(*Form2, TKey::Return); }, [&] { ui::ClickMenuItem(item); });
}

TEST_F(AboutDialog, BothTextsAreShownWholeInTheirBoxes) {
    EXPECT_EQ(Form2->StaticText1->Caption(),
              "Program wspomagający dobranie odpowiedniej ilości składników do sporządzenia "
              "mieszanki benzyny z olejem, używanej do zasilania silników dwusuwowych. Wystarczy "
              "wypełnić wymagane pola, wybrać odpowiadającą jednostkę miary i wcisnąć przycisk "
              "\"Oblicz\".");
    for (const vcl::TStaticText* text : {Form2->StaticText1, Form2->StaticText2}) {
        const vcl::TBounds shown = ui::ShownBounds(*text);
        EXPECT_EQ((vcl::TSize{shown.Width, shown.Height}), (vcl::TSize{329, 57})) << text->Name();
        EXPECT_FALSE(text->TabStop());
        EXPECT_FALSE(text->CanFocus());
    }
    // The invitation and the link share the group's last line, each on one line.
    EXPECT_EQ(Form2->RUrllabel1->Caption(), "http://" + kMakerAddress);
    EXPECT_EQ(Form2->RUrllabel1->URL(), kMakerAddress);
    for (const vcl::TLabel* label : {Form2->Label1, static_cast<vcl::TLabel*>(Form2->RUrllabel1)}) {
        EXPECT_EQ(label->Width(), ui::ShownTextExtent(*label, label->Caption()).Width);
        EXPECT_EQ(label->Top(), 152);
    }
    EXPECT_LT(Form2->Label1->Left() + Form2->Label1->Width(), Form2->RUrllabel1->Left());
    EXPECT_LE(Form2->RUrllabel1->Left() + Form2->RUrllabel1->Width(), Form2->GroupBox1->Width());
    const vcl::TFont linkFont = ui::ShownFont(*Form2->RUrllabel1);
    EXPECT_TRUE(linkFont.Style & vcl::fsBold);
    EXPECT_TRUE(linkFont.Style & vcl::fsUnderline);
}

// Each way of pressing OK closes the dialog at once, with the cancel result
// of a close request, and the main window takes typing again.
TEST_F(AboutDialog, EnterSpaceOrAClickOnOKClosesItAndTheMainWindowTakesInputAgain) {
    const std::pair<const char*, std::function<void()>> kWays[] = {
        {"Enter",
         [] {
             PressKey(*Form2, TKey::Return);
         }},
        {"keypad Enter",
         [] {
             PressKey(*Form2, TKey::Enter);
         }},
        {"Space",
         [] {
             PressKey(*Form2, TKey::Space);
         }},
        {"click",
         [] {
             Click(*Form2->Button1);
         }},
    };
    std::string typed;
    for (const auto& [way, press] : kWays) {
        WithDialogOpen(press);
        EXPECT_FALSE(DialogShown()) << way;
        EXPECT_EQ(Form2->ModalResult(), vcl::mrCancel) << way;
        EXPECT_EQ(ui::ActiveForm(), Form1) << way;
        ui::TypeText(*Form1, "1");
        typed += "1";
        EXPECT_EQ(Form1->EStosunek->Text(), typed) << way;
    }
}

TEST_F(AboutDialog, EscapeAndTabLeaveItOpenWithTheFocusOnOK) {
    WithDialogOpen([] {
        const std::pair<const char*, TKey> kKeys[] = {
            {"Escape", TKey::Escape},
            {"Tab", TKey::Tab},
            {"Shift+Tab", TKey::Backtab},
            {"Down", TKey::Down},
        };
        for (const auto& [name, key] : kKeys) {
            PressKey(*Form2, key);
            ui::ProcessEvents();
            EXPECT_TRUE(DialogShown()) << name;
            EXPECT_EQ(Form2->ActiveControl(), Form2->Button1) << name;
        }
        Click(*Form2->StaticText1); // the texts take no focus either
        EXPECT_EQ(Form2->ActiveControl(), Form2->Button1);
        PressKey(*Form2, TKey::Return);
    });
}

TEST_F(AboutDialog, ReopensAsTheSameWindowWhereItWasLast) {
    // The window's place on the screen.
    const auto place = [] {
        return PlaceOf(ui::ShownBounds(*Form2));
    };
    TForm2* const dialog = Form2;
    vcl::TPoint last;
    WithDialogOpen([&] {
        ExpectFirstPlace(ui::ShownBounds(*Form2));
        last = place();
        if (WindowPlaces().draggable) {
            last = {300, 260};
            ui::MoveWindow(*Form2, last);
        }
        PressKey(*Form2, TKey::Return);
    });
    WithDialogOpen([&] {
        EXPECT_EQ(Form2, dialog) << "the same form, and so the same window";
        EXPECT_EQ(place(), last);
        EXPECT_EQ(Form2->ActiveControl(), Form2->Button1);
        PressKey(*Form2, TKey::Return);
    });
}

TEST_F(AboutDialog, TheMainWindowTakesNoInputWhileItShows) {
    int menuChoices = 0;
    const vcl::TNotifyEvent showAbout = Form1->OProgramie1->OnClick;
    Form1->OProgramie1->OnClick = [&](vcl::TObject* sender) {
        ++menuChoices;
        showAbout(sender);
    };
    WithDialogOpen([] {
        Click(*Form1->EKomponent);
        ui::TypeText(*Form1, "7");
        PressKey(*Form1, TKey('O'), vcl::ssAlt);
        PressKey(*Form1, TKey('K'), vcl::ssAlt);
        ui::ProcessEvents();
        EXPECT_EQ(Form1->EKomponent->Text(), "");
        EXPECT_FALSE(Form1->EKomponent->Focused());
        EXPECT_TRUE(DialogShown());
        EXPECT_FALSE(vcl::Application->Terminated());
        PressKey(*Form2, TKey::Return);
    });
    EXPECT_EQ(menuChoices, 1);
    Click(*Form1->EKomponent);
    ui::TypeText(*Form1, "7");
    EXPECT_EQ(Form1->EKomponent->Text(), "7");
}

TEST_F(AboutDialog, TheLinkTurnsRedUnderThePointerAndOpensTheSiteLeavingTheDialogOpen) {
    std::vector<std::string> opened;
    vcl::Application->SetShellOpenHook(
        [&](std::string_view address) { opened.emplace_back(address); });
    WithDialogOpen([&] {
        TRUrllabel* link = Form2->RUrllabel1;
        EXPECT_EQ(link->Font().Color, vcl::clBlue);
        ui::MoveMouse(*link);
        EXPECT_EQ(link->Font().Color, vcl::clRed);
        ui::MoveMouse(*Form2->Button1);
        EXPECT_EQ(link->Font().Color, vcl::clBlue);
        Click(*link);
        EXPECT_EQ(opened, std::vector<std::string>{"http://" + kMakerAddress});
        ui::ProcessEvents();
        EXPECT_TRUE(DialogShown());
        EXPECT_EQ(ui::ModalForm(), Form2);
        Click(*Form2->Button1);
    });
    EXPECT_TRUE(boxes.empty());
}

} // namespace
