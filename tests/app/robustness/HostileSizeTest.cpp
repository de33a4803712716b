// Megabyte texts pasted into the fields, then "Oblicz": the program answers
// with the error the run time gives for the text and the window goes on
// working. (The real message box quoting such a text is the Qt backend's
// test, tests/qt/robustness.)

#include "CalculationOracle.h"
#include "HostileSizeFixture.h"

#include <cstdlib>

namespace {

TCalculationInputs Inputs(const TForm1& form) {
    return {form.EStosunek->Text(), form.EKomponent->Text(), true, true, true, ','};
}

struct HugeCase {
    const char* name;
    bool inRatio;
    const std::string* text;
};

const HugeCase kHugeCases[] = {
    {"digits as the ratio", true, &kDigits},
    {"digits as the amount", false, &kDigits},
    {"garbage as the ratio", true, &kGarbage},
    {"garbage as the amount", false, &kGarbage},
};

// Wine (the Windows build's test stage) sets this in every program it runs.
bool UnderWine() {
    return std::getenv("WINELOADER") != nullptr;
}

TEST_F(HostileSize, MegabyteFieldGetsItsErrorAndTheWindowGoesOn) {
    if (UnderWine()) {
        GTEST_SKIP()
            << "Wine's edit control lays its whole line out again at each change, in a time "
               "that grows with the square of its length: 100 000 characters took 5.5 s a "
               "change, a megabyte would take about ten minutes";
    }
    for (const HugeCase& c : kHugeCases) {
        SCOPED_TRACE(c.name);
        Fill(c.inRatio, *c.text);
        boxes.clear();
        Click(form->BLicz);
        ASSERT_EQ(boxes.size(), 1u);
        const std::string quoted = "'" + *c.text + "' is not a valid floating point value.";
        EXPECT_TRUE(boxes[0].Text == quoted || boxes[0].Text == "Floating point overflow.")
            << boxes[0].Text.substr(0, 100);
        EXPECT_EQ(boxes[0].Text, ExpectedCalculation(Inputs(*form)).boxText);
        EXPECT_TRUE(IsProgramBox(boxes[0], Inputs(*form)));
        EXPECT_EQ(form->EWynik->Text(), "");

        // Still working: the keyboard reaches the fields and Enter calculates.
        Enter(form->EStosunek, "50");
        Enter(form->EKomponent, "5");
        vcl::testing::ProcessEvents();
        vcl::testing::PressKey(vcl::TKey::Return);
        EXPECT_EQ(form->EWynik->Text(), "0,1");
        EXPECT_EQ(form->LWynik->Caption(), "oleju.");
        form->EWynik->SetText("");
    }
}

} // namespace
