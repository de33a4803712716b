// The calculation entered through the window, with both decimal separators:
// the result and its word, or the error box and what stays in the window.

#include "MainWindowFixture.h"

#include <algorithm>

namespace {

enum Known { Petrol, Oil };
enum Unit { Litres, Millilitres };

struct Case {
    std::string ratio;
    std::string amount;
    Known known;
    Unit in;
    Unit out;
    std::string result; // empty: the calculation fails with `error`
    std::string word;
    std::string error;
};

const std::string k400Digits = "1" + std::string(399, '0');
const std::string k1E308 = "1" + std::string(308, '0');

// Written with "," as the separator.
const Case kCases[] = {
    {"50", "5", Petrol, Litres, Litres, "0,1", "oleju.", ""},
    {"50", "5", Petrol, Litres, Millilitres, "100", "oleju.", ""},
    {"50", "5", Petrol, Millilitres, Millilitres, "0,1", "oleju.", ""},
    {"50", "500", Petrol, Millilitres, Litres, "0,01", "oleju.", ""},
    {"40", "1", Petrol, Litres, Millilitres, "25", "oleju.", ""},
    {"33", "1", Petrol, Litres, Litres, "0,0303030303030303", "oleju.", ""},
    {"33", "1", Petrol, Litres, Millilitres, "30,3030303030303", "oleju.", ""},
    {"7", "1", Petrol, Litres, Litres, "0,142857142857143", "oleju.", ""},
    {"25", "100", Oil, Millilitres, Millilitres, "2500", "benzyny.", ""},
    {"25", "100", Oil, Millilitres, Litres, "2,5", "benzyny.", ""},
    {"12,5", "10", Petrol, Litres, Litres, "0,8", "oleju.", ""},
    {"0", "5", Oil, Litres, Litres, "0", "benzyny.", ""},
    {",", "5", Oil, Litres, Litres, "0", "benzyny.", ""},
    {"1E308", "1", Petrol, Millilitres, Litres, "9,99999999999948E-312", "oleju.", ""},
    {"0", "5", Petrol, Litres, Litres, "", "", "Floating point division by zero."},
    {",", "5", Petrol, Litres, Litres, "", "", "Floating point division by zero."},
    {"0", "0", Petrol, Litres, Litres, "", "", "Invalid floating point operation."},
    {"abc", "5", Petrol, Litres, Litres, "", "", "'abc' is not a valid floating point value."},
    {"1 2", "5", Petrol, Litres, Litres, "", "", "'1 2' is not a valid floating point value."},
    {"50", k400Digits, Petrol, Litres, Litres, "", "", "Floating point overflow."},
    {"1E400", "5", Petrol, Litres, Litres, "", "", "Floating point overflow."},
    {"1E-10", k1E308, Petrol, Litres, Litres, "", "", "Floating point overflow."},
    {"1E300", k1E308, Oil, Litres, Litres, "", "", "Floating point overflow."},
    // The unit step overflows after the word is known; both outputs stay.
    {"1", k1E308, Petrol, Litres, Millilitres, "", "", "Floating point overflow."},
};

std::string WithSeparator(std::string text, char separator) {
    std::replace(text.begin(), text.end(), ',', separator);
    return text;
}

class Calculation : public MainWindow, public testing::WithParamInterface<char> {
protected:
    void Choose(const Case& c) {
        Click(c.known == Petrol ? form->RKBenzyna : form->RKOlej);
        Click(c.in == Litres ? form->R1Litr : form->R1MLitr);
        Click(c.out == Litres ? form->R2Litr : form->R2MLitr);
    }

    // The field holding non-digits first, so that the button shows.
    void Fill(const std::string& ratio, const std::string& amount) {
        if (TylkoCyfry(ratio)) {
            Enter(form->EKomponent, amount);
            Enter(form->EStosunek, ratio);
        } else {
            Enter(form->EStosunek, ratio);
            Enter(form->EKomponent, amount);
        }
    }
};

TEST_P(Calculation, ThroughTheWindow) {
    const char separator = GetParam();
    rtl::SetDecimalSeparator(separator);
    for (const Case& c : kCases) {
        const std::string context =
            "ratio '" + c.ratio.substr(0, 12) + "' amount '" + c.amount.substr(0, 12) + "'";
        // A previous result, with the word the failing cases would not write.
        Fill("2", "3");
        Choose({"", "", Oil, Litres, Litres, "", "", ""});
        Press(Qt::Key_Return);
        ASSERT_EQ(form->EWynik->Text(), "6");
        ASSERT_EQ(form->LWynik->Caption(), "benzyny.");

        Fill(WithSeparator(c.ratio, separator), WithSeparator(c.amount, separator));
        Choose(c);
        ASSERT_TRUE(form->BLicz->CanFocus()) << context;
        boxes.clear();
        Press(Qt::Key_Return);
        if (c.error.empty()) {
            EXPECT_TRUE(boxes.empty()) << context;
            EXPECT_EQ(form->EWynik->Text(), WithSeparator(c.result, separator)) << context;
            EXPECT_EQ(form->LWynik->Caption(), c.word) << context;
            // The same inputs give the same text again.
            Press(Qt::Key_Return);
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
        EXPECT_TRUE(form->Widget()->isEnabled()) << "the loop goes on";
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, Calculation, testing::Values(',', '.'));

TEST_F(MainWindow, EmptyFieldGetsItsOwnBoxAndChangesNothing) {
    form->EWynik->SetText("0,1");
    form->LWynik->SetCaption("oleju.");
    for (const auto& [ratio, amount] :
         {std::pair{"", "5"}, std::pair{"50", ""}, std::pair{"", ""}}) {
        form->EStosunek->SetText(ratio);
        form->EKomponent->SetText(amount);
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
