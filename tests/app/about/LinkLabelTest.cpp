// The link label on a form of the tests' own, under a group box that records
// what the label tells it: the address a click hands over, the colours and
// notices as the real pointer passes, the refused subject, and the clicks.

#include "RecordBoxes.h"

#include "app/RUrllabel.h"
#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/GroupBox.h"
#include "vcl/Layout.h"
#include "vcl/Testing.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using vcl::TPoint;
using vcl::testing::Click;
using vcl::testing::MoveMouse;
namespace ui = vcl::testing;

// Turns the three colours the tests compare into names, so a failing colour log reads as words.
// Any other colour prints as its number.
std::string ColorName(vcl::TColor color) {
    switch (color) {
    case vcl::clBlue:
        return "blue";
    case vcl::clRed:
        return "red";
    case 0x008000:
        return "green";
    default:
        return std::to_string(color);
    }
}

// A parent that logs the notices its children pass on, with the label's
// colour at that moment.
class TRecordingBox : public vcl::TGroupBox {
public:
    using TGroupBox::TGroupBox;
    // Both overrides log the notices the label hands to its parent, with the label's font colour
    // at that moment. This lets the ordering test see whether the colour changed before the parent
    // heard.
    void ControlMouseEnter(vcl::TControl* control) override { Record("parent enter", control); }
    void ControlMouseLeave(vcl::TControl* control) override { Record("parent leave", control); }
    // Stays null while Load runs, and Record logs nothing until then. Build points it at the
    // fixture's log only after loading.
    std::vector<std::string>* log = nullptr;

private:
    void Record(const std::string& what, vcl::TControl* control) {
        if (log != nullptr) {
            log->push_back(what + " " + control->Name() + " " + ColorName(control->Font().Color));
        }
    }
};

// Load fills Box1 and Link1 by the names the layout gives them. Link1Click only counts, so a test
// can prove the label never calls it.
class TLinkForm : public vcl::TForm {
public:
    using TForm::TForm;
    TRecordingBox* Box1 = nullptr;
    TRUrllabel* Link1 = nullptr;
    void Link1Click(vcl::TObject* /*Sender*/) { ++clicks; }
    int clicks = 0;
};

// The stored form: the label's own values follow its place, as a stored
// form lists them.
vcl::TFormLayout LinkLayout(std::vector<vcl::TPropertyValue> linkValues) {
    // The caption goes first. The test's values follow in the order given, and that order matters:
    // a MailSubject listed after UrlType Mail is accepted, one without it is refused.
    linkValues.insert(linkValues.begin(), {"Caption", "kliknij tutaj"});
    // Link1 lies inside Box1, at x 16 to 96 and y 40 to 53 in the box's coordinates. This leaves
    // room in the box beside it for kAway.
    return {
        .Form = {{"Left", 100}, {"Top", 100}, {"ClientWidth", 240}, {"ClientHeight", 120}},
        .Components =
            {
                VCL_DEF(TLinkForm, Box1, "", vcl::TBounds{8, 8, 220, 100}, {{"Caption", "Box1"}}),
                VCL_DEF(TLinkForm, Link1, "Box1", vcl::TBounds{16, 40, 80, 13},
                        std::move(linkValues)),
            },
    };
}

class LinkLabel : public testing::Test {
protected:
    void SetUp() override {
        vcl::Application->SetTitle("Paliwex");
        RecordBoxes(boxes);
        // Every address the label would open is appended to `opened` instead of being launched,
        // and every message box lands in `boxes`.
        vcl::Application->SetShellOpenHook(
            [this](std::string_view address) { opened.emplace_back(address); });
    }
    void TearDown() override {
        // Only a test that left a form built needs it freed. The hooks are reset in every case, so
        // later suites get the default behaviour.
        if (form != nullptr) {
            Free();
        }
        vcl::Application->SetMessageBoxHook({});
        vcl::Application->SetShellOpenHook({});
    }

    TRUrllabel* Build(std::vector<vcl::TPropertyValue> linkValues = {}) {
        form = vcl::Create<TLinkForm>(vcl::Application);
        form->Load(LinkLayout(std::move(linkValues)));
        // The log is attached after Load and before Show, so it records pointer notices but
        // nothing from loading.
        form->Box1->log = &log;
        form->Show();
        EXPECT_TRUE(ui::WaitForActive(*form));
        // The pointer is brought onto the form and then off the label, so each test starts with
        // the label not entered.
        ui::PointerArrives(*form);
        Away();
        return form->Link1;
    }

    // The pointer leaves the label before its form goes: the next form shows
    // in the same place, and a pointer left there would enter its label at
    // once, as a label appearing under a real pointer is entered.
    void Free() {
        // The pointer is moved off the label only while the form still shows.
        if (ui::ShownVisible(*form)) {
            Away();
        }
        vcl::Application->FreeComponent(form);
        form = nullptr;
    }

    // The pointer on the group box, off the label.
    void Away() const { MoveMouse(*form->Box1, kAway); }
    // Inside Box1, which is 220 by 100, and right of and below the label's extent, so the pointer
    // here is over the box alone.
    static constexpr TPoint kAway{200, 90};

    // The colour the label is drawn in.
    vcl::TColor Shown() const { return ui::ShownTextColor(*form->Link1); }

    TLinkForm* form = nullptr;
    std::vector<std::string> log;
    std::vector<std::string> opened;
    std::vector<vcl::TMessageBoxRequest> boxes;
};

TEST_F(LinkLabel, ConstructionGivesTheLinkLookAndTheDeclaredValues) {
    // Built with no owner and no stored form, so only the constructor's defaults apply.
    const TRUrllabel link(nullptr);
    EXPECT_EQ(link.Font().Color, vcl::clBlue);
    EXPECT_EQ(link.Font().Style, vcl::fsUnderline);
    EXPECT_EQ(link.Cursor(), vcl::TCursor::crHandPoint);
    EXPECT_EQ(ui::ShownCursor(link), vcl::TCursor::crHandPoint);
    EXPECT_TRUE(link.DetectMouse());
    EXPECT_EQ(link.UrlType(), Http);
    EXPECT_EQ(link.ActiveColor(), vcl::clRed);
    // The joined text is empty only when all three strings are empty.
    EXPECT_EQ(link.URL() + link.CustomUrlType() + link.MailSubject(), "");
    EXPECT_FALSE(link.OnMouseEnter || link.OnMouseLeave || link.OnClick);
}

struct AddressCase {
    TUrlType kind;
    std::string url;
    std::string customUrlType;
    // Absent means MailSubject is never written. An empty string is written explicitly. Both give
    // the same "?Subject=" ending.
    std::optional<std::string> mailSubject; // written only for Mail
    std::string address;
};

const AddressCase kAddresses[] = {
    {Http, "", "", {}, "http://"},
    {Http, "paliwex.github.io", "", {}, "http://paliwex.github.io"},
    {Http, " spacje i ogonki: żółć ", "", {}, "http:// spacje i ogonki: żółć "},
    {Http, "example.org/a%20b?x=1&y=2", "ftp://", {}, "http://example.org/a%20b?x=1&y=2"},
    {Mail, "jan@example.org", "", {}, "mailto:jan@example.org?Subject="},
    {Mail, "jan@example.org", "", "", "mailto:jan@example.org?Subject="},
    {Mail, "jan@example.org", "", "Mieszanka 1:50 – zażółć gęślą jaźń & \"olej\"",
     "mailto:jan@example.org?Subject=Mieszanka 1:50 – zażółć gęślą jaźń & \"olej\""},
    {Mail, "", "", "?", "mailto:?Subject=?"},
    {Ftp, "ftp.example.org/pub/", "", {}, "ftp://ftp.example.org/pub/"},
    {Ftp, "", "", {}, "ftp://"},
    {Custom, "comp.lang.pascal", "news:", {}, "news:comp.lang.pascal"},
    {Custom, "host", "irc://", {}, "irc://host"},
    {Custom, "plik.txt", "", {}, "plik.txt"},
    {Custom, " b", "a ", {}, "a  b"},
    {Custom, "", "", {}, ""},
};

TEST_F(LinkLabel, AClickHandsOverTheAddressOfItsKindJoinedUnchanged) {
    for (const AddressCase& c : kAddresses) {
        std::vector<vcl::TPropertyValue> values{
            {"UrlType", c.kind}, {"URL", c.url}, {"CustomUrlType", c.customUrlType}};
        if (c.mailSubject) {
            values.push_back({"MailSubject", *c.mailSubject});
        }
        Build(std::move(values));
        Click(*form->Link1);
        EXPECT_EQ(opened, std::vector<std::string>{c.address}) << c.address;
        EXPECT_TRUE(boxes.empty()) << c.address;
        EXPECT_TRUE(ui::ShownVisible(*form)) << "the window stays open";
        // A fresh form per row keeps one row's values from leaking into the next. `opened` is
        // cleared so each row sees only its own click.
        Free();
        opened.clear();
    }
}

TEST_F(LinkLabel, ASubjectStaysAfterTheKindChangesAndCountsOnlyForMail) {
    TRUrllabel* link =
        Build({{"UrlType", Mail}, {"URL", "jan@example.org"}, {"MailSubject", "a b"}});
    // The subject stays stored under Http, and the Http address ignores it. Switching back to Mail
    // brings it into the address again.
    link->SetUrlType(Http);
    link->Click();
    link->SetUrlType(Mail);
    link->Click();
    EXPECT_EQ(opened, (std::vector<std::string>{"http://jan@example.org",
                                                "mailto:jan@example.org?Subject=a b"}));
}

TEST_F(LinkLabel, ASubjectOutsideMailIsRefusedWithThePlainBoxAndTheOldOneKept) {
    // Stored: a subject without the kind Mail before it.
    TRUrllabel* link = Build({{"URL", "jan@example.org"}, {"MailSubject", "Pytanie"}});
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].Text, "Must be only on MAIL type");
    EXPECT_EQ(boxes[0].Caption, "Paliwex");
    EXPECT_EQ(boxes[0].Icon, vcl::TMsgIcon::None);
    EXPECT_EQ(boxes[0].Buttons, vcl::TMsgButtons::Ok);
    EXPECT_EQ(boxes[0].Owner, nullptr) << "centred on the screen";
    EXPECT_EQ(link->MailSubject(), "");

    link->SetUrlType(Mail);
    link->SetMailSubject("Pierwszy");
    link->SetMailSubject("Pierwszy"); // stored again, no comparison, no box
    for (const TUrlType other : {Http, Ftp, Custom}) {
        link->SetUrlType(other);
        link->SetMailSubject("Drugi");
        EXPECT_EQ(link->MailSubject(), "Pierwszy") << other;
    }
    // The first box, plus one for each of the three refused kinds, makes four. The two accepted
    // Mail sets add none.
    EXPECT_EQ(boxes.size(), 4U);
}

TEST_F(LinkLabel, AStoredFormSettingMailThenASubjectStoresBoth) {
    TRUrllabel* link =
        Build({{"UrlType", Mail}, {"URL", "jan@example.org"}, {"MailSubject", "Olej"}});
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(link->UrlType(), Mail);
    EXPECT_EQ(link->MailSubject(), "Olej");
    Click(*link);
    EXPECT_EQ(opened, std::vector<std::string>{"mailto:jan@example.org?Subject=Olej"});
}

TEST_F(LinkLabel, AKindOutsideTheEnumerationIsNoValidStoredValue) {
    form = vcl::Create<TLinkForm>(vcl::Application);
    // Load rejects the stored kind 4 by throwing rtl::Exception.
    EXPECT_THROW(form->Load(LinkLayout({{"UrlType", 4}})), rtl::Exception);
}

struct PassageCase {
    const char* name;
    bool detectMouse;
    bool enabled;
    std::optional<vcl::TColor> designed; // a stored font colour
    std::optional<vcl::TColor> active;   // a stored ActiveColor
    // The colour before, over the label, after leaving, over it again.
    std::vector<std::string> colors;
};

// A designed colour shows only until the first entry. Leaving restores blue, not the designed
// colour. Disabling the label does not stop the colouring. With DetectMouse off, the colour never
// changes.
const PassageCase kPassages[] = {
    {"as constructed", true, true, {}, {}, {"blue", "red", "blue", "red"}},
    {"designed green", true, true, 0x008000, {}, {"green", "red", "blue", "red"}},
    {"own active colour", true, true, {}, 0x008000, {"blue", "green", "blue", "green"}},
    {"disabled", true, false, {}, {}, {"blue", "red", "blue", "red"}},
    {"not detecting", false, true, {}, {}, {"blue", "blue", "blue", "blue"}},
    {"not detecting, designed green",
     false,
     true,
     0x008000,
     {},
     {"green", "green", "green", "green"}},
};

TEST_F(LinkLabel, EachPassageOfThePointerColoursTheLinkAndCallsBothEvents) {
    for (const PassageCase& c : kPassages) {
        std::vector<vcl::TPropertyValue> values{{"DetectMouse", c.detectMouse}};
        if (c.designed) {
            // Font is put first, ahead of DetectMouse, so any later value applies on top of the
            // stored font.
            values.insert(values.begin(),
                          {"Font", vcl::TFont{"Tahoma", 11, vcl::fsUnderline, *c.designed}});
        }
        if (c.active) {
            values.push_back({"ActiveColor", *c.active});
        }
        values.push_back({"Enabled", c.enabled});
        TRUrllabel* link = Build(std::move(values));
        int enters = 0;
        int leaves = 0;
        link->OnMouseEnter = [&](vcl::TObject* sender) {
            EXPECT_EQ(sender, link);
            ++enters;
        };
        link->OnMouseLeave = [&](vcl::TObject* sender) {
            EXPECT_EQ(sender, link);
            ++leaves;
        };
        std::vector<std::string> colors{ColorName(link->Font().Color)};
        // Two passes, then the final entry after the loop, give three entries and two leaves.
        // Colours are sampled only in the first pass and at the end.
        for (int pass = 0; pass < 2; ++pass) {
            MoveMouse(*link, TPoint{2, 2});
            // The second move stays within the label, so it must not count as another entry.
            MoveMouse(*link, TPoint{link->Width() - 2, link->Height() - 2}); // still over it
            if (pass == 0) {
                colors.push_back(ColorName(link->Font().Color));
                EXPECT_EQ(Shown(), link->Font().Color) << c.name;
            }
            Away();
            if (pass == 0) {
                colors.push_back(ColorName(link->Font().Color));
                EXPECT_EQ(Shown(), link->Font().Color) << c.name;
            }
        }
        MoveMouse(*link);
        colors.push_back(ColorName(link->Font().Color));
        EXPECT_EQ(colors, c.colors) << c.name;
        EXPECT_EQ(enters, 3) << c.name;
        EXPECT_EQ(leaves, 2) << c.name;
        EXPECT_EQ(link->Font().Style, vcl::fsUnderline) << "only the colour changes: " << c.name;
        EXPECT_EQ(link->Cursor(), vcl::TCursor::crHandPoint) << c.name;
        Free();
    }
}

TEST_F(LinkLabel, TheColourChangesBeforeTheParentIsToldAndTheParentBeforeTheEvent) {
    TRUrllabel* link = Build();
    // These handlers write into the same log as the parent's notices, so the log shows the order
    // of all three.
    link->OnMouseEnter = [&](vcl::TObject*) {
        log.push_back("OnMouseEnter " + ColorName(link->Font().Color));
    };
    link->OnMouseLeave = [&](vcl::TObject*) {
        log.push_back("OnMouseLeave " + ColorName(link->Font().Color));
    };
    MoveMouse(*link);
    Away();
    // For each crossing, the colour changes first, then the parent is told, then the event runs.
    EXPECT_EQ(log, (std::vector<std::string>{"parent enter Link1 red", "OnMouseEnter red",
                                             "parent leave Link1 blue", "OnMouseLeave blue"}));
}

TEST_F(LinkLabel, AChangedActiveColourShowsAtTheNextEntryOnly) {
    TRUrllabel* link = Build();
    MoveMouse(*link);
    // A change while the pointer is over the label leaves the current colour red. The new colour
    // only shows at the next entry.
    link->SetActiveColor(0x008000);
    EXPECT_EQ(ColorName(link->Font().Color), "red");
    Away();
    MoveMouse(*link);
    EXPECT_EQ(ColorName(link->Font().Color), "green");
    // With detection off, leaving no longer restores blue, so the label stays green.
    link->SetDetectMouse(false); // freezes the colour as it is
    Away();
    EXPECT_EQ(ColorName(link->Font().Color), "green");
}

TEST_F(LinkLabel, AClickOpensTheAddressAndNeverCallsOnClick) {
    TRUrllabel* link =
        Build({{"OnClick", vcl::Handler<&TLinkForm::Link1Click>}, {"URL", "paliwex.github.io"}});
    int assigned = 0;
    Click(*link);
    link->OnClick = [&](vcl::TObject*) {
        ++assigned;
    };
    Click(*link);
    EXPECT_EQ(form->clicks, 0);
    EXPECT_EQ(assigned, 0);
    EXPECT_EQ(opened.size(), 2U);
}

TEST_F(LinkLabel, ADoubleClickOpensOnceAndAPressReleasedOutsideOpensNothing) {
    TRUrllabel* link = Build({{"URL", "paliwex.github.io"}});
    // A double click opens the address once, not twice.
    ui::DoubleClick(*link);
    EXPECT_EQ(opened, std::vector<std::string>{"http://paliwex.github.io"});

    opened.clear();
    ui::MouseDown(*link);
    MoveMouse(*form->Box1, kAway);
    // Releasing outside the label cancels the click, so nothing opens. Leaving has restored blue.
    ui::MouseUp(*form->Box1, kAway);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(ColorName(link->Font().Color), "blue") << "the pointer has left";
}

} // namespace
