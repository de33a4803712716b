// Calculations typed into the running program and confirmed with Enter, as a
// user on a Polish desktop does it: the result and its word as it shows them.

#include "Input.h"
#include "MixtureSession.h"
#include "RegistryOverride.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

struct CalculationRow {
    const char* ratio;
    const char* amount;
    const char* known; // RKBenzyna or RKOlej
    const char* unitIn;
    const char* unitOut;
    const char* result;
    const char* word;
};

// In this order, one after another in one window: each result differs from
// the one before, and each row sets every choice it relies on.
constexpr CalculationRow kCalculations[] = {
    {"50", "5", "RKBenzyna", "R1Litr", "R2Litr", "0,1", "oleju."},
    {"50", "5", "RKBenzyna", "R1Litr", "R2MLitr", "100", "oleju."},
    {"40", "1", "RKBenzyna", "R1Litr", "R2MLitr", "25", "oleju."},
    {"33", "1", "RKBenzyna", "R1Litr", "R2Litr", "0,0303030303030303", "oleju."},
    {"33", "1", "RKBenzyna", "R1Litr", "R2MLitr", "30,3030303030303", "oleju."},
    {"7", "1", "RKBenzyna", "R1Litr", "R2Litr", "0,142857142857143", "oleju."},
    {"25", "100", "RKOlej", "R1MLitr", "R2MLitr", "2500", "benzyny."},
    {"25", "100", "RKOlej", "R1MLitr", "R2Litr", "2,5", "benzyny."},
    {"0", "5", "RKOlej", "R1Litr", "R2Litr", "0", "benzyny."},
};

// The Polish decimal separator in the user's regional settings, which the
// program reads when it starts.
RegistryOverride PolishDecimalSeparator() {
    return {HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", L","};
}

TEST(Calculation, TypedValuesAndEnterGiveTheResultAndItsWord) {
    const RegistryOverride separator = PolishDecimalSeparator();
    MixtureSession session;
    ASSERT_TRUE(session.Ready()) << session.Problem();
    for (const CalculationRow& row : kCalculations) {
        SCOPED_TRACE(std::string(row.ratio) + " : " + row.amount + " " + row.known + " " +
                     row.unitIn + " -> " + row.unitOut);
        ASSERT_TRUE(session.Check(row.known));
        ASSERT_TRUE(session.Check(row.unitIn));
        ASSERT_TRUE(session.Check(row.unitOut));
        ASSERT_TRUE(session.Fill("EStosunek", row.ratio));
        ASSERT_TRUE(session.Fill("EKomponent", row.amount));
        ASSERT_TRUE(IsWindowEnabled(session.Control("BLicz"))) << "Oblicz disabled";
        PressKey(VK_RETURN);
        EXPECT_TRUE(WaitUntil([&] { return session.Text("EWynik") == row.result; }))
            << "EWynik: " << session.Text("EWynik");
        EXPECT_EQ(session.Text("LWynik"), row.word);
    }
}

TEST(Calculation, ChangingAUnitAfterwardsTakesTheResultAwayUntilOblicz) {
    const RegistryOverride separator = PolishDecimalSeparator();
    MixtureSession session;
    ASSERT_TRUE(session.Ready()) << session.Problem();
    ASSERT_TRUE(session.Fill("EStosunek", "50"));
    ASSERT_TRUE(session.Fill("EKomponent", "5"));
    // A click on the button itself, this time.
    ClickAt(CentreOf(session.Control("BLicz")));
    ASSERT_TRUE(WaitUntil([&] { return session.Text("EWynik") == "0,1"; }))
        << "EWynik: " << session.Text("EWynik");
    ASSERT_TRUE(session.Check("R2MLitr"));
    // No "0,1" beside "mililitrów": the result computed in litres goes.
    EXPECT_TRUE(
        WaitUntil([&] { return session.Text("EWynik").empty() && session.Text("LWynik").empty(); },
                  std::chrono::minutes(2)))
        << "EWynik: " << session.Text("EWynik") << ", LWynik: " << session.Text("LWynik");
    ClickAt(CentreOf(session.Control("BLicz")));
    EXPECT_TRUE(WaitUntil([&] { return session.Text("EWynik") == "100"; }))
        << "EWynik: " << session.Text("EWynik");
}

} // namespace
