// The powers of ten, constants of the extended format, against the x87's
// own: the compiler's correctly rounded long double literals (the x87
// implementation's tables), and its products for every power in between.

#include "X87PowerOfTen.h"

#include "rtl/PowerOfTen.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

using rtl::Extended;

Extended Bits(long double value) {
    Extended bits;
    std::memcpy(&bits.significand, &value, 8);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    return bits;
}

void ExpectSameBits(const Extended& soft, long double x87) {
    const Extended expected = Bits(x87);
    EXPECT_EQ(soft.significand, expected.significand);
    EXPECT_EQ(soft.signExponent, expected.signExponent);
}

TEST(PowerOfTenX87, TheTablesHoldTheLiteralsBits) {
    static_assert(std::size(x87reference::kExactPowerOfTen) == rtl::kExactPowersOfTen);
    static_assert(x87reference::kPowerOfTenStepLiterals.size() == rtl::kPowerOfTenSteps);
    for (int n = 0; n < rtl::kExactPowersOfTen; ++n) {
        SCOPED_TRACE(n);
        ExpectSameBits(rtl::kExactPowerOfTen[n], x87reference::kExactPowerOfTen[n]);
    }
    for (int k = 0; k < rtl::kPowerOfTenSteps; ++k) {
        SCOPED_TRACE(k * rtl::kExactPowersOfTen);
        ExpectSameBits(rtl::kPowerOfTenStep[k],
                       x87reference::kPowerOfTenStepLiterals[static_cast<std::size_t>(k)]);
    }
}

TEST(PowerOfTenX87, EveryPowerAsTheX87ComputesIt) {
    const x87reference::X87Precision guard;
    for (int n = 0; n <= rtl::kMaxPowerOfTen; ++n) {
        SCOPED_TRACE(n);
        ExpectSameBits(rtl::PowerOfTen(n), x87reference::PowerOfTen(n, guard));
    }
}

} // namespace
