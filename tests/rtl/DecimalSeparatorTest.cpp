#include "rtl/DecimalSeparator.h"

#include "rtl/Exception.h"

#include <gtest/gtest.h>

namespace {

// Keeps the process-wide separator as it found it.
class DecimalSeparatorTest : public testing::Test {
protected:
    void TearDown() override { rtl::SetDecimalSeparator(saved_); }

private:
    char saved_ = rtl::DecimalSeparator();
};

TEST_F(DecimalSeparatorTest, IsAPointUntilSet) {
    // Every test that sets it restores it, so this holds in any order.
    EXPECT_EQ(rtl::DecimalSeparator(), '.');
    EXPECT_EQ(rtl::StrToFloat("12.5"), 12.5);
    EXPECT_EQ(rtl::FloatToStr(0.1), "0.1");
}

TEST_F(DecimalSeparatorTest, BothWrappersFollowTheCurrentSeparator) {
    rtl::SetDecimalSeparator(',');
    EXPECT_EQ(rtl::DecimalSeparator(), ',');
    EXPECT_EQ(rtl::StrToFloat("12,5"), 12.5);
    EXPECT_THROW(rtl::StrToFloat("12.5"), rtl::EConvertError);
    EXPECT_EQ(rtl::FloatToStr(12.5), "12,5");

    rtl::SetDecimalSeparator('.');
    EXPECT_EQ(rtl::FloatToStr(12.5), "12.5");
    EXPECT_THROW(rtl::StrToFloat("12,5"), rtl::EConvertError);
}

} // namespace
