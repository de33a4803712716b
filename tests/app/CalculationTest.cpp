// The calculation entered through the window, with both decimal separators:
// the result and its word, or the error box and what stays in the window.

#include "MainWindowFixture.h"
#include "MixtureCases.h"

namespace {

using namespace mixture_cases;

class Calculation : public MainWindow, public testing::WithParamInterface<char> {};

TEST_P(Calculation, ThroughTheWindow) {
    const char separator = GetParam();
    rtl::SetDecimalSeparator(separator);
    for (const Case& c : kCases) {
        const std::string context =
            "ratio '" + c.ratio.substr(0, 12) + "' amount '" + c.amount.substr(0, 12) + "'";
        // A previous result, with the word the failing cases would not write.
        Fill("2", "3");
        Choose({"", "", Oil, Litres, Litres, "", "", "", ""});
        vcl::testing::PressKey(vcl::TKey::Return);
        ASSERT_EQ(form->EWynik->Text(), "6");
        ASSERT_EQ(form->LWynik->Caption(), "benzyny.");

        Fill(WithSeparator(c.ratio, separator), WithSeparator(c.amount, separator));
        Choose(c);
        // New inputs take the old result away.
        EXPECT_EQ(form->EWynik->Text(), "") << context;
        EXPECT_EQ(form->LWynik->Caption(), "") << context;
        // Outputs on show (as the program writes them), for the failing
        // calculation to leave alone.
        form->EWynik->SetText("6");
        form->LWynik->SetCaption("benzyny.");
        ASSERT_TRUE(form->BLicz->CanFocus()) << context;
        boxes.clear();
        vcl::testing::PressKey(vcl::TKey::Return);
        if (c.error.empty()) {
            EXPECT_TRUE(boxes.empty()) << context;
            EXPECT_EQ(form->EWynik->Text(), WithSeparator(c.result, separator)) << context;
            EXPECT_EQ(form->LWynik->Caption(), c.word) << context;
            // The same inputs give the same text again.
            vcl::testing::PressKey(vcl::TKey::Return);
            EXPECT_EQ(form->EWynik->Text(), WithSeparator(c.result, separator)) << context;
        } else {
            ASSERT_EQ(boxes.size(), 1u) << context;
            EXPECT_EQ(boxes[0].Text, c.error) << context;
            EXPECT_EQ(boxes[0].Caption, "Paliwex");
            EXPECT_EQ(boxes[0].Icon, vcl::TMsgIcon::Error);
            EXPECT_EQ(boxes[0].Buttons, vcl::TMsgButtons::Ok);
            EXPECT_EQ(form->EWynik->Text(), "6") << context;
            EXPECT_EQ(form->LWynik->Caption(), "benzyny.") << context;
        }
        EXPECT_TRUE(vcl::testing::ShownEnabled(*form)) << "the loop goes on";
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, Calculation, testing::Values(',', '.'));

TEST_F(MainWindow, EmptyFieldGetsItsOwnBoxAndChangesNothing) {
    for (const auto& [ratio, amount] :
         {std::pair{"", "5"}, std::pair{"50", ""}, std::pair{"", ""}}) {
        form->EStosunek->SetText(ratio);
        form->EKomponent->SetText(amount);
        form->EWynik->SetText("0,1");
        form->LWynik->SetCaption("oleju.");
        boxes.clear();
        form->BLicz->Click();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Owner, form);
        EXPECT_EQ(boxes[0].Text, "Wypełnij wszystkie pola!");
        EXPECT_EQ(boxes[0].Caption, "Błąd!");
        EXPECT_EQ(boxes[0].Icon, vcl::TMsgIcon::Error);
        EXPECT_EQ(boxes[0].Buttons, vcl::TMsgButtons::Ok);
        EXPECT_EQ(form->EWynik->Text(), "0,1");
        EXPECT_EQ(form->LWynik->Caption(), "oleju.");
    }
}

} // namespace
