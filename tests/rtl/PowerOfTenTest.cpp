// The exact powers of ten are exact: 10^n = 5^n * 2^n, and 5^n fits 64 bits
// up to n = 27. (The x87 tests check every power against the x87's.)

#include "rtl/PowerOfTen.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(PowerOfTen, TheExactOnesAreExact) {
    std::uint64_t fivePower = 1;
    for (int n = 0; n < rtl::kExactPowersOfTen; ++n, fivePower *= 5) {
        SCOPED_TRACE(n);
        const int shift = std::countl_zero(fivePower);
        const rtl::Extended& power = rtl::kExactPowerOfTen[n];
        EXPECT_EQ(power.significand, fivePower << shift);
        EXPECT_EQ(power.signExponent, rtl::Extended::kBias + 63 - shift + n);
    }
}

// A step mistyped in the table: each correctly rounded 10^(28k) is within a
// few units in the last place of the step before times 10^27 times 10.
TEST(PowerOfTen, EachStepIsTheLastTimesTenToTheTwentyEighth) {
    for (int k = 1; k < rtl::kPowerOfTenSteps; ++k) {
        SCOPED_TRACE(k * rtl::kExactPowersOfTen);
        unsigned flags = 0;
        const rtl::Extended product = rtl::ExtendedMultiply(
            rtl::ExtendedMultiply(rtl::kPowerOfTenStep[k - 1], rtl::kExactPowerOfTen[27], flags),
            rtl::kExactPowerOfTen[1], flags);
        const rtl::Extended& step = rtl::kPowerOfTenStep[k];
        ASSERT_EQ(product.signExponent, step.signExponent);
        const auto difference = static_cast<std::int64_t>(product.significand - step.significand);
        EXPECT_LE(std::abs(difference), 3);
    }
}

} // namespace
