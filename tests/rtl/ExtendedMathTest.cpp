#include "rtl/ExtendedMath.h"

#include "rtl/Exception.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using rtl::Divide;
using rtl::Extended;
using rtl::Multiply;
using rtl::StoreDouble;

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
// Half-way between DBL_MAX and 2^1024: the first magnitude that rounds to infinity.
constexpr Extended kDoubleLimit = 0x1.fffffffffffff8p+1023L;

TEST(ExtendedMath, DivisionByZeroAndInvalidOperations) {
    EXPECT_THROW(Divide(5, 0), rtl::EZeroDivide);
    EXPECT_THROW(Divide(-5, 0), rtl::EZeroDivide);
    EXPECT_THROW(Divide(5, -0.0L), rtl::EZeroDivide);
    EXPECT_THROW(Divide(LDBL_TRUE_MIN, 0), rtl::EZeroDivide);
    EXPECT_THROW(Divide(0, 0), rtl::EInvalidOp);
    EXPECT_THROW(Divide(-0.0L, 0), rtl::EInvalidOp);
    EXPECT_THROW(Divide(kInf, kInf), rtl::EInvalidOp);
    EXPECT_THROW(Multiply(0, kInf), rtl::EInvalidOp);
    EXPECT_THROW(Multiply(-kInf, 0), rtl::EInvalidOp);
}

TEST(ExtendedMath, OverflowBeyondTheExtendedRange) {
    EXPECT_THROW(Multiply(LDBL_MAX, 2), rtl::EOverflow);
    EXPECT_THROW(Multiply(-LDBL_MAX, 2), rtl::EOverflow);
    EXPECT_THROW(Divide(LDBL_MAX, 0.5L), rtl::EOverflow);
    EXPECT_EQ(Multiply(LDBL_MAX, 1), LDBL_MAX);
    // Binary64 operands stay far inside the extended range: no error before storing.
    EXPECT_EQ(Multiply(DBL_MAX, 1000), static_cast<Extended>(DBL_MAX) * 1000);
    EXPECT_EQ(Divide(DBL_MAX, DBL_TRUE_MIN), static_cast<Extended>(DBL_MAX) / DBL_TRUE_MIN);
}

TEST(ExtendedMath, UnderflowIsSilent) {
    EXPECT_EQ(Divide(LDBL_TRUE_MIN, 4), 0);
    EXPECT_EQ(Multiply(LDBL_MIN, 0.5L), LDBL_MIN / 2);
    EXPECT_EQ(Multiply(-LDBL_TRUE_MIN, 0.25L), 0);
    EXPECT_TRUE(std::signbit(Multiply(-LDBL_TRUE_MIN, 0.25L)));
}

TEST(ExtendedMath, OperationsKeepA64BitSignificand) {
    // (2^32 + 1)(2^32 - 1) = 2^64 - 1 needs all 64 bits; binary64 would round it.
    EXPECT_EQ(Multiply(4294967297.0L, 4294967295.0L), 18446744073709551615.0L);
    EXPECT_NE(Divide(1, 3), static_cast<Extended>(1.0 / 3));
    EXPECT_EQ(StoreDouble(Divide(1, 3)), 1.0 / 3);
}

struct StoreCase {
    Extended value;
    double stored;
};

const StoreCase kStores[] = {
    {DBL_MAX, DBL_MAX},
    {std::nextafter(kDoubleLimit, 0.0L), DBL_MAX}, // rounds down to DBL_MAX: no overflow
    {-std::nextafter(kDoubleLimit, 0.0L), -DBL_MAX},
    {0.1L, 0.1},
    {DBL_MIN, DBL_MIN},
    {DBL_MIN / 2, DBL_MIN / 2},           // subnormal, silently
    {DBL_TRUE_MIN, DBL_TRUE_MIN},         // the smallest subnormal
    {DBL_TRUE_MIN * 0.75L, DBL_TRUE_MIN}, // above half-way rounds up
    {DBL_TRUE_MIN * 0.5L, 0},             // the tie goes to even: 0
    {LDBL_MIN, 0},
    {-LDBL_TRUE_MIN, -0.0},
};

TEST(ExtendedMath, StoreRoundsToBinary64AtTheBoundaries) {
    for (const auto& c : kStores) {
        SCOPED_TRACE(c.value);
        const double stored = StoreDouble(c.value);
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(std::signbit(stored), std::signbit(c.stored));
    }
}

TEST(ExtendedMath, StoreBeyondBinary64Overflows) {
    for (Extended v : {kDoubleLimit, -kDoubleLimit, std::nextafter(kDoubleLimit, kInf), 1e309L,
                       LDBL_MAX, -LDBL_MAX}) {
        SCOPED_TRACE(v);
        EXPECT_THROW(StoreDouble(v), rtl::EOverflow);
    }
}

} // namespace
