// Forms built from stored layouts, the standard error display behind every
// handler, and the controls' own behaviour, driven as a user drives them.

#include "FormsFixture.h"

#include "rtl/Exception.h"
#include "vcl/Menus.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using vcl::TKey;
using vcl::TPoint;
namespace ui = vcl::testing;

TEST_F(Forms, ValuesAreAppliedInTheirDeclaredOrderAndNoChangeEventRunsWhileBuilding) {
    vcl::Application->CreateForm(test);
    EXPECT_EQ(test->Label1->applied, (std::vector<std::string>{"Visible", "Caption", "AutoSize"}));
    EXPECT_EQ(test->Edit1->Text(), "start");
    EXPECT_EQ(test->changes, 0);
    test->Edit1->SetText("changed");
    EXPECT_EQ(test->changes, 1);
    EXPECT_EQ(test->Label1->Parent(), test->Box1);
    EXPECT_EQ(test->Box1->Parent(), test);
}

TEST_F(Forms, AClassWithoutAStoredLayoutCannotBeCreated) {
    TUnlistedForm* unlisted = nullptr;
    try {
        vcl::Application->CreateForm(unlisted);
        FAIL() << "built without a layout";
    } catch (const rtl::EResNotFound& error) {
        EXPECT_EQ(error.Message(), "Resource TUnlistedForm not found");
    }
    EXPECT_EQ(unlisted, nullptr);
    EXPECT_EQ(vcl::Application->ComponentCount(), 0);
}

// The scaled form is laid out for a text height of 13 and shows Tahoma 20,
// whose line each backend measures in its own way: every place, size and
// font height is taken times line / 13, to the nearest pixel. Qt's line is
// 21 pixels (200 -> 323.1, 120 -> 193.8, 80 -> 129.2, 21 -> 33.9, 49 -> 79.2,
// 16 -> 25.8, the glyph button's font 20 -> 32.3), the system's on Windows
// 24 (369.2, 221.5, 147.7, 38.8, 90.5, 29.5, 36.9). A new backend adds its row.
struct ScaledLayoutCase {
    std::string_view backend;
    int line;
    vcl::TSize client;
    vcl::TBounds edit;
    int glyphFontHeight;
    int labelLeft;
};

constexpr ScaledLayoutCase kScaledLayouts[] = {
    {"qt", 21, {323, 194}, {129, 34, 79, 34}, 32, 26},
    {"win32", 24, {369, 222}, {148, 39, 90, 39}, 37, 30},
    {"web", 24, {369, 222}, {148, 39, 90, 39}, 37, 30},
};

TEST_F(Forms, AFontOfAnotherTextHeightScalesTheWholeLayout) {
    const auto expected =
        std::find_if(std::begin(kScaledLayouts), std::end(kScaledLayouts),
                     [](const ScaledLayoutCase& c) { return c.backend == PALIWEX_BACKEND; });
    ASSERT_NE(expected, std::end(kScaledLayouts)) << "no layout for " << PALIWEX_BACKEND;
    vcl::Application->CreateForm(scaled);
    scaled->Show();
    ASSERT_TRUE(ui::WaitForActive(*scaled));
    ASSERT_EQ(ui::ShownTextExtent(*scaled, "0").Height, expected->line);
    EXPECT_EQ((vcl::TSize{scaled->ClientWidth(), scaled->ClientHeight()}), expected->client);
    const vcl::TBounds shown = ui::ShownBounds(*scaled);
    EXPECT_EQ((vcl::TSize{shown.Width, shown.Height}), expected->client);
    EXPECT_EQ(scaled->Edit1->Bounds(), expected->edit);
    EXPECT_EQ(ui::ShownBounds(*scaled->Edit1), expected->edit);
    EXPECT_EQ(scaled->Glyph1->Font().Height, expected->glyphFontHeight);
    EXPECT_EQ(ui::ShownFont(*scaled->Glyph1).Height, expected->glyphFontHeight);
    EXPECT_EQ(scaled->Label1->Left(), expected->labelLeft) << "labels keep their left edge";
    EXPECT_EQ(ui::ShownBounds(*scaled->Label1).Left, expected->labelLeft);
}

struct FullStopCase {
    const char* message;
    const char* shown;
};

TEST_F(Forms, AnErrorEscapingAHandlerIsShownAndTheLoopGoesOn) {
    const FullStopCase cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"Already stopped.", "Already stopped."},
        {"Careful!", "Careful!"},
        {"(see above)", "(see above)"},
        {"Really?", "Really?."},
        {"Za dużo pól", "Za dużo pól."},
        {"Zły znak ż", "Zły znak ż."},
        {"ends in space ", "ends in space "},
        {"ends in a dash-", "ends in a dash-"},
        {"ends in a slash/", "ends in a slash/."},
        {"", ""},
    };
    Shown();
    for (const FullStopCase& c : cases) {
        test->onButton = [&] {
            throw rtl::Exception(c.message);
        };
        boxes.clear();
        ui::PressKey(TKey::Return);
        ASSERT_EQ(boxes.size(), 1u) << c.message;
        EXPECT_EQ(boxes[0].Text, c.shown);
        EXPECT_EQ(boxes[0].Caption, "Paliwex");
        EXPECT_EQ(boxes[0].Icon, vcl::TMsgIcon::Error);
        EXPECT_EQ(boxes[0].Buttons, vcl::TMsgButtons::Ok);
    }
    test->onButton = [] {
        throw rtl::EOverflow();
    };
    boxes.clear();
    ui::Click(*test->Button1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Floating point overflow.");
    EXPECT_TRUE(ui::ShownEnabled(*test));
    EXPECT_EQ(ui::ActiveForm(), test);
}

TEST_F(Forms, SilentAbortShowsNothingAndOtherErrorsGetThePlainReport) {
    Shown();
    test->onButton = [] {
        throw rtl::EAbort("quiet");
    };
    ui::PressKey(TKey::Return);
    EXPECT_TRUE(boxes.empty());
    test->onButton = [] {
        throw std::runtime_error("not ours");
    };
    ui::PressKey(TKey::Enter);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Caption, "Application Error");
    EXPECT_TRUE(boxes[0].Text.starts_with("Exception runtime_error in module ")) << boxes[0].Text;
    EXPECT_TRUE(boxes[0].Text.ends_with(".\nnot ours.")) << boxes[0].Text;
}

TEST_F(Forms, EnterPressesTheDefaultButtonOnlyWhileItCanTakeTheFocus) {
    Shown();
    int clicks = 0;
    test->onButton = [&] {
        ++clicks;
    };
    const auto enter = [&] {
        ui::PressKey(*test->Edit1, TKey::Return);
    };
    enter();
    EXPECT_EQ(clicks, 1);
    test->Button1->SetEnabled(false);
    enter();
    test->Button1->SetEnabled(true);
    test->Button1->Hide();
    enter();
    test->Button1->Show();
    test->Box1->Hide(); // the focus leaves the hidden group
    ui::PressKey(TKey::Return);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Forms, ShowModalRunsUntilAModalResultAndCloseCancels) {
    vcl::Application->CreateForm(test);
    vcl::Application->CreateForm(scaled); // not the main form: it can be modal
    test->Show();
    scaled->Button1->SetModalResult(vcl::mrOk);
    ui::Later([&] {
        EXPECT_TRUE(ui::ShownVisible(*scaled));
        EXPECT_EQ(ui::ModalForm(), scaled);
        scaled->Button1->Click();
    });
    EXPECT_EQ(scaled->ShowModal(), vcl::mrOk);
    EXPECT_FALSE(ui::ShownVisible(*scaled));
    ui::Later([&] { scaled->Close(); });
    EXPECT_EQ(scaled->ShowModal(), vcl::mrCancel);
    EXPECT_EQ(vcl::Application->MainForm(), test);
    scaled->Close(); // not shown, not the main form: it just stays hidden
    EXPECT_FALSE(vcl::Application->Terminated());
}

TEST_F(Forms, TheModalFormIsTheInnermostShowingThenTheOneItOpenedOver) {
    vcl::Application->CreateForm(test);
    vcl::Application->CreateForm(scaled);
    vcl::Application->CreateForm(radios);
    test->Show();
    std::vector<vcl::TForm*> seen;
    ui::Later([&] {
        seen.push_back(ui::ModalForm());
        ui::Later([&] {
            seen.push_back(ui::ModalForm());
            radios->Close();
        });
        radios->ShowModal(); // over the modal one
        seen.push_back(ui::ModalForm());
        scaled->Close();
    });
    scaled->ShowModal();
    seen.push_back(ui::ModalForm());
    EXPECT_EQ(seen, (std::vector<vcl::TForm*>{scaled, radios, scaled, nullptr}));
    EXPECT_FALSE(ui::ModalWindowOpen());
}

TEST_F(Forms, LabelSizesItselfToItsTextKeepingItsLeftEdge) {
    vcl::Application->CreateForm(test);
    vcl::TLabel* label = test->Label1;
    for (const char* caption : {"Do sporządzenia mieszanki", "x", ""}) {
        label->SetCaption(caption);
        EXPECT_EQ(label->Left(), 16);
        // An empty caption is measured as one space.
        const vcl::TSize measured = ui::ShownTextExtent(*label, *caption != '\0' ? caption : " ");
        EXPECT_EQ(label->Width(), measured.Width) << caption;
        EXPECT_EQ(label->Height(), measured.Height);
    }
}

// On a hidden form a label fits itself once its size is read or the form
// shows, and the native control shows that fit; a place set in between
// stands, as it would over a fit made at once.
TEST_F(Forms, ALabelFitsWhenItsSizeIsReadOrWhenItAndItsFormShow) {
    // What happens on the hidden form before it shows; a label hidden then
    // fits when it shows.
    enum class Before { ReadSize, Nothing, Place, HideLabel };
    struct HiddenFitCase {
        const char* what;
        Before before;
    };
    const HiddenFitCase cases[] = {
        {"size read, then shown", Before::ReadSize},
        {"shown", Before::Nothing},
        {"placed, then shown", Before::Place},
        {"shown with the label hidden, then the label shown", Before::HideLabel},
    };
    const char* const caption = "Do sporządzenia mieszanki";
    for (const HiddenFitCase& c : cases) {
        vcl::Application->CreateForm(test);
        vcl::TLabel* label = test->Label1;
        ASSERT_FALSE(test->Visible()) << c.what;
        label->SetCaption(caption);
        // Its place in the layout; nothing may read its size before the step.
        const vcl::TSize measured = ui::ShownTextExtent(*label, caption);
        vcl::TBounds expected{16, 24, measured.Width, measured.Height};
        if (c.before == Before::Place) {
            expected = {20, 30, 40, 50};
            label->SetBounds(expected);
        }
        if (c.before == Before::ReadSize) {
            EXPECT_EQ(label->Width(), expected.Width) << c.what;
        }
        if (c.before == Before::HideLabel) {
            label->Hide();
        }
        // Only now shown: a page lays out no hidden element.
        test->Show();
        ASSERT_TRUE(ui::WaitForActive(*test)) << c.what;
        if (c.before == Before::HideLabel) {
            label->Show();
            ui::ProcessEvents();
        }
        EXPECT_EQ(ui::ShownBounds(*label), expected) << c.what;
        EXPECT_EQ(label->Bounds(), expected) << c.what;
        vcl::Application->FreeComponent(test);
        test = nullptr;
    }
}

TEST_F(Forms, PointerNoticesGoToTheControlThenItsParent) {
    Shown();
    std::vector<std::string> events;
    test->Box1->events = &events;
    test->Label1->events = &events;
    ui::PointerArrives(*test);
    ui::MoveMouse(*test->Label1, TPoint{1, 1});
    ui::MoveMouse(*test->Box1, TPoint{170, 45}); // on the box, clear of its controls
    EXPECT_EQ(events, (std::vector<std::string>{"enter Label1", "parent enter Label1",
                                                "leave Label1", "parent leave Label1"}));
}

TEST_F(Forms, LabelClickNeedsPressAndReleaseOverItAndADoubleClickCountsOnce) {
    Shown();
    int clicks = 0;
    test->Label1->OnClick = [&](vcl::TObject* sender) {
        EXPECT_EQ(sender, test->Label1);
        ++clicks;
    };
    const vcl::TLabel& label = *test->Label1;
    ui::Click(label);
    EXPECT_EQ(clicks, 1);
    ui::DoubleClick(label, TPoint{2, 2});
    EXPECT_EQ(clicks, 2);
    ui::MouseDown(label, TPoint{2, 2});
    ui::MouseUp(label, TPoint{label.Width() + 5, 2});
    EXPECT_EQ(clicks, 2);
}

// A paste keeps the pasted text up to its first line break, in place of the
// selection or at the caret, by either paste key; a read-only edit takes none.
TEST_F(Forms, APasteKeepsTheFirstLineInPlaceOfTheSelection) {
    enum class Before { SelectAll, CaretAtStart, CaretAtEnd };
    struct PasteCase {
        const char* clipboard;
        TKey key;
        vcl::TShiftState shift;
        Before before;
        bool readOnly;
        const char* text; // the edit's, from "start"
        int caret;
    };
    const PasteCase cases[] = {
        {"50\n", TKey('V'), vcl::ssCtrl, Before::SelectAll, false, "50", 2},
        {"50\r\n", TKey::Insert, vcl::ssShift, Before::SelectAll, false, "50", 2},
        {"50\r\nmore", TKey('V'), vcl::ssCtrl, Before::CaretAtEnd, false, "start50", 7},
        {"7\n8\n9", TKey::Insert, vcl::ssShift, Before::CaretAtStart, false, "7start", 1},
        {"12\r34", TKey('V'), vcl::ssCtrl, Before::CaretAtStart, false, "12start", 2},
        {"\n50", TKey('V'), vcl::ssCtrl, Before::CaretAtEnd, false, "start", 5},
        {"50", TKey('V'), vcl::ssCtrl, Before::SelectAll, true, "start", -1},
    };
    Shown();
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.clipboard)));
        vcl::TEdit& edit = *test->Edit1;
        edit.SetReadOnly(false);
        edit.SetText("start");
        ui::PressKey(TKey('A'), vcl::ssCtrl);
        if (c.before != Before::SelectAll) {
            ui::PressKey(c.before == Before::CaretAtStart ? TKey::Home : TKey::End);
        }
        edit.SetReadOnly(c.readOnly);
        ui::SetClipboardText(c.clipboard);
        const int changes = test->changes;
        ui::PressKey(c.key, c.shift);
        EXPECT_EQ(edit.Text(), c.text);
        EXPECT_EQ(test->changes, changes + (std::string(c.text) != "start" ? 1 : 0));
        if (c.caret >= 0) {
            EXPECT_EQ(ui::CursorPosition(edit), c.caret);
        }
    }
    test->Edit1->SetReadOnly(false);
}

// The pixels of one colour within `area`, as (x, y) pairs.
std::set<std::pair<int, int>> PixelsOf(const ui::TShownImage& image, const vcl::TBounds& area,
                                       vcl::TColor color) {
    std::set<std::pair<int, int>> found;
    for (int y = area.Top; y < area.Top + area.Height; ++y) {
        for (int x = area.Left; x < area.Left + area.Width; ++x) {
            if (image.At(x, y) == color) {
                found.insert({x, y});
            }
        }
    }
    return found;
}

std::set<std::pair<int, int>> Moved(const std::set<std::pair<int, int>>& pixels, int by) {
    std::set<std::pair<int, int>> moved;
    for (const auto& [x, y] : pixels) {
        moved.insert({x + by, y + by});
    }
    return moved;
}

// The caption in its font's colour where GlyphLayout puts it, a pixel down
// and right while the button is held down; greyed, the same strokes in the
// shadow colour over a highlight one pixel down and right, whatever the
// backend draws them with.
TEST_F(Forms, AGlyphButtonsCaptionIsEtchedWhenGreyedAndMovesWhenPressed) {
    Shown();
    vcl::TBitBtn* button = test->Glyph1;
    const vcl::TBounds caption = button->GlyphLayout().Caption;
    // Room for the pressed caption's and the highlight's pixel.
    const vcl::TBounds area{caption.Left, caption.Top, caption.Width + 2, caption.Height + 2};
    const auto inks = [&](const ui::TShownImage& image) {
        const vcl::TColor face = image.At(vcl::TBitBtn::kBorder + 1, vcl::TBitBtn::kBorder + 1);
        std::map<vcl::TColor, std::set<std::pair<int, int>>> found;
        for (int y = area.Top; y < area.Top + area.Height; ++y) {
            for (int x = area.Left; x < area.Left + area.Width; ++x) {
                if (image.At(x, y) != face) {
                    found[image.At(x, y)].insert({x, y});
                }
            }
        }
        return found;
    };

    const ui::TShownImage enabled = ui::ShownImage(*button);
    const vcl::TColor text = ui::ShownTextColor(*button);
    const auto strokes = PixelsOf(enabled, area, text);
    ASSERT_FALSE(strokes.empty());
    EXPECT_EQ(inks(enabled).size(), 1u) << "the caption in one colour";

    ui::MouseDown(*button);
    const ui::TShownImage pressed = ui::ShownImage(*button);
    ui::MouseUp(*button);
    EXPECT_EQ(PixelsOf(pressed, area, text), Moved(strokes, 1)) << "held down";

    button->SetEnabled(false);
    ui::ProcessEvents();
    const auto greyed = inks(ui::ShownImage(*button));
    ASSERT_EQ(greyed.size(), 2u) << "shadow and highlight";
    // The shadow is the ink whose strokes are the enabled caption's; the
    // highlight shows where those strokes moved by one leave the face.
    const auto shadow = std::find_if(greyed.begin(), greyed.end(),
                                     [&](const auto& ink) { return ink.second == strokes; });
    ASSERT_NE(shadow, greyed.end()) << "no ink drawn where the caption is";
    const auto& highlight =
        shadow == greyed.begin() ? std::next(greyed.begin())->second : greyed.begin()->second;
    std::set<std::pair<int, int>> uncovered;
    for (const auto& pixel : Moved(strokes, 1)) {
        if (!strokes.contains(pixel)) {
            uncovered.insert(pixel);
        }
    }
    EXPECT_EQ(highlight, uncovered);
}

struct AccessKeyCase {
    std::vector<std::string> captions;
    std::vector<std::string> marked;
};

TEST(AccessKeys, FirstFreeDigitOrLetterOfEachCaption) {
    const AccessKeyCase cases[] = {
        {{"Koniec", "O Programie"}, {"&Koniec", "&O Programie"}},
        {{"Open", "Other", "old"}, {"&Open", "O&ther", "o&ld"}},
        {{"Ćma", "żółw"}, {"Ć&ma", "żół&w"}},
        {{"1st", "...", "A & B"}, {"&1st", "...", "&A && B"}},
        {{"ab", "ba", "ab"}, {"&ab", "&ba", "ab"}},
    };
    for (const AccessKeyCase& c : cases) {
        std::string taken;
        for (size_t i = 0; i < c.captions.size(); ++i) {
            EXPECT_EQ(vcl::WithAccessKey(c.captions[i], taken), c.marked[i]) << c.captions[i];
        }
    }
}

// Each change of a radio button's checked state is told once, after the
// group has settled, whatever made it; building the form, a click on the
// checked button and a write of the state it has tell nothing.
TEST_F(Forms, RadioButtonTellsEachChangeOfItsCheckedState) {
    vcl::Application->CreateForm(radios);
    EXPECT_EQ(radios->changes, std::vector<std::string>{}) << "while building";
    ASSERT_TRUE(radios->Radio2->Checked() && !radios->Radio1->Checked());
    radios->Show();
    ASSERT_TRUE(ui::WaitForActive(*radios));
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> changes;
    };
    const Step steps[] = {
        {"a click on Radio1",
         [this] {
             ui::Click(*radios->Radio1, TPoint{5, 8});
         },
         {"Radio2 off", "Radio1 on"}},
        {"a click on the checked Radio1",
         [this] {
             ui::Click(*radios->Radio1, TPoint{5, 8});
         },
         {}},
        {"Down from Radio1",
         [this] {
             radios->Radio1->SetFocus();
             ui::PressKey(TKey::Down);
         },
         {"Radio1 off", "Radio2 on"}},
        {"Space on the checked Radio2", [] { ui::PressKey(TKey::Space); }, {}},
        {"the program checking Radio1",
         [this] { radios->Radio1->SetChecked(true); },
         {"Radio2 off", "Radio1 on"}},
        {"the program checking the checked Radio1",
         [this] { radios->Radio1->SetChecked(true); },
         {}},
        {"the program unchecking Radio3",
         [this] { radios->Radio3->SetChecked(false); },
         {"Radio3 off"}},
        // Radio1's last click (above) and a second press on it soon after
        // make a double click, whatever the keyboard did between them.
        {"Down from Radio1 again",
         [this] {
             radios->Radio1->SetFocus();
             ui::PressKey(TKey::Down);
         },
         {"Radio1 off", "Radio2 on"}},
        {"a double click's second press on the unchecked Radio1",
         [this] {
             ui::SecondClick(*radios->Radio1, TPoint{5, 8});
         },
         {"Radio2 off", "Radio1 on"}},
    };
    for (const Step& step : steps) {
        radios->changes.clear();
        step.act();
        EXPECT_EQ(radios->changes, step.changes) << step.what;
    }
}

// A graphic control lies beneath every windowed control of its parent, also
// one placed before it; a later windowed control lies above an earlier one.
TEST_F(Forms, AGraphicControlLiesBeneathTheWindowedControlsPlacedBeforeIt) {
    vcl::Application->CreateForm(radios);
    radios->Show();
    ASSERT_TRUE(ui::WaitForActive(*radios));
    struct Point {
        TPoint at; // on the form's client area
        const vcl::TControl* shown;
        const char* what;
    };
    const Point points[] = {
        {{60, 88}, radios->Radio3, "Radio3 and Label1 both"},
        {{110, 88}, radios->Label1, "Label1 alone"},
        {{20, 88}, radios->Radio3, "Radio3 alone"},
        {{20, 30}, radios->Radio1, "Radio1 on Box1"},
    };
    for (const Point& point : points) {
        EXPECT_EQ(ui::ControlAt(*radios, point.at), point.shown) << point.what;
    }
}

} // namespace
