#include "rtl/ExtendedMath.h"

#include "rtl/Exception.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using rtl::Divide;
using rtl::Extended;
using rtl::Multiply;
using rtl::StoreDouble;

constexpr Extended kInf = rtl::kExtendedInfinity;
constexpr int kBias = Extended::kBias;
constexpr std::uint64_t kTop = Extended::kIntegerBit;
// The extended format's smallest subnormal, smallest normal and largest values.
constexpr Extended kTrueMin{1, 0};
constexpr Extended kMin{kTop, 1};
constexpr Extended kMax{UINT64_MAX, 0x7FFE};
// Half-way between DBL_MAX and 2^1024: the first magnitude that rounds to infinity.
constexpr Extended kDoubleLimit{0xFFFFFFFFFFFFFC00, kBias + 1023};
constexpr Extended kBelowDoubleLimit{0xFFFFFFFFFFFFFBFF, kBias + 1023};
constexpr Extended kAboveDoubleLimit{0xFFFFFFFFFFFFFC01, kBias + 1023};

bool SignBit(Extended value) {
    return value.Negative();
}

} // namespace

namespace rtl {
// For the messages of failed checks.
void PrintTo(const Extended& value, std::ostream* out) {
    *out << std::hex << value.signExponent << ':' << value.significand << std::dec;
}
} // namespace rtl

namespace {

TEST(ExtendedMath, DivisionByZeroAndInvalidOperations) {
    EXPECT_THROW(Divide(5, 0), rtl::EZeroDivide);
    EXPECT_THROW(Divide(-5, 0), rtl::EZeroDivide);
    EXPECT_THROW(Divide(5, -0.0), rtl::EZeroDivide);
    EXPECT_THROW(Divide(kTrueMin, 0), rtl::EZeroDivide);
    EXPECT_THROW(Divide(0, 0), rtl::EInvalidOp);
    EXPECT_THROW(Divide(-0.0, 0), rtl::EInvalidOp);
    EXPECT_THROW(Divide(kInf, kInf), rtl::EInvalidOp);
    EXPECT_THROW(Multiply(0, kInf), rtl::EInvalidOp);
    EXPECT_THROW(Multiply(-kInf, 0), rtl::EInvalidOp);
}

TEST(ExtendedMath, OverflowBeyondTheExtendedRange) {
    EXPECT_THROW(Multiply(kMax, 2), rtl::EOverflow);
    EXPECT_THROW(Multiply(-kMax, 2), rtl::EOverflow);
    EXPECT_THROW(Divide(kMax, 0.5), rtl::EOverflow);
    EXPECT_EQ(Multiply(kMax, 1), kMax);
    // Binary64 operands stay far inside the extended range: no error before storing.
    // DBL_MAX * 1000 = 0x1.f3fffffffffff06p+1033, exactly.
    EXPECT_EQ(Multiply(DBL_MAX, 1000), (Extended{0xF9FFFFFFFFFFF830, kBias + 1033}));
    // DBL_MAX / DBL_TRUE_MIN = (2^53 - 1) * 2^2045, exactly.
    EXPECT_EQ(Divide(DBL_MAX, DBL_TRUE_MIN), (Extended{0xFFFFFFFFFFFFF800, kBias + 2097}));
}

TEST(ExtendedMath, UnderflowIsSilent) {
    EXPECT_EQ(Divide(kTrueMin, 4), 0);
    EXPECT_EQ(Multiply(kMin, 0.5), (Extended{kTop >> 1, 0}));
    EXPECT_EQ(Multiply(-kTrueMin, 0.25), 0);
    EXPECT_TRUE(SignBit(Multiply(-kTrueMin, 0.25)));
}

TEST(ExtendedMath, OperationsKeepA64BitSignificand) {
    // (2^32 + 1)(2^32 - 1) = 2^64 - 1 needs all 64 bits; binary64 would round it.
    EXPECT_EQ(Multiply(4294967297.0, 4294967295.0), rtl::ExtendedFromUint64(UINT64_MAX));
    EXPECT_EQ(Divide(1, 3), (Extended{0xAAAAAAAAAAAAAAAB, kBias - 2}));
    EXPECT_NE(Divide(1, 3), Extended(1.0 / 3));
    EXPECT_EQ(StoreDouble(Divide(1, 3)), 1.0 / 3);
}

struct StoreCase {
    Extended value;
    double stored;
};

const StoreCase kStores[] = {
    {DBL_MAX, DBL_MAX},
    {kBelowDoubleLimit, DBL_MAX}, // rounds down to DBL_MAX: no overflow
    {-kBelowDoubleLimit, -DBL_MAX},
    {Extended{0xCCCCCCCCCCCCCCCD, kBias - 4}, 0.1}, // 0.1 with 64 bits
    {Extended{0xCCCCCCCCCCCCCC00, kBias - 4}, 0.1}, // a tie: to the even 0.1
    {Extended{0xCCCCCCCCCCCCCBFF, kBias - 4}, 0.09999999999999999},
    {DBL_MIN, DBL_MIN},
    {DBL_MIN / 2, DBL_MIN / 2},                                 // subnormal, silently
    {DBL_TRUE_MIN, DBL_TRUE_MIN},                               // the smallest subnormal
    {Extended{0xC000000000000000, kBias - 1075}, DBL_TRUE_MIN}, // above half-way rounds up
    {Extended{kTop, kBias - 1075}, 0},                          // the tie goes to even: 0
    {Extended{0xFFFFFFFFFFFFFC00, kBias - 1023}, DBL_MIN},      // up into the normal range
    {kMin, 0},
    {-kTrueMin, -0.0},
};

TEST(ExtendedMath, StoreRoundsToBinary64AtTheBoundaries) {
    for (const auto& c : kStores) {
        SCOPED_TRACE(testing::PrintToString(c.value));
        const double stored = StoreDouble(c.value);
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(std::signbit(stored), std::signbit(c.stored));
    }
}

TEST(ExtendedMath, StoreBeyondBinary64Overflows) {
    for (Extended v :
         {kDoubleLimit, -kDoubleLimit, kAboveDoubleLimit, Multiply(1e308, 10), kMax, -kMax}) {
        SCOPED_TRACE(testing::PrintToString(v));
        EXPECT_THROW(StoreDouble(v), rtl::EOverflow);
    }
}

} // namespace
