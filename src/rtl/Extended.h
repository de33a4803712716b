#pragma once

// The extended format, in portable C++: a 64-bit significand with its integer
// bit explicit, a 15-bit exponent biased by 16383 and a sign, the layout and
// the values of the x87's 80-bit format. Its operations round to nearest
// even, underflow gradually (tininess detected after rounding) and give the
// IEEE default result of every exception, which they flag; the callers decide
// which flags raise an error. The same bits on every processor, as nothing
// here depends on the machine's floating point.
//   unsigned flags = 0;
//   Extended third = ExtendedDivide(1.0, 3.0, flags);   // flags == kInexact
//   double stored = ExtendedToDouble(third, flags);     // 0.3333333333333333

#include <bit>
#include <cstdint>

namespace rtl {

// The exception flags, at the bits the x87 status word uses for them.
enum ExtendedFlag : unsigned {
    kInvalid = 0x01,
    kZeroDivide = 0x04,
    kOverflow = 0x08,
    kUnderflow = 0x10, // tiny and inexact
    kInexact = 0x20,
};

struct Extended {
    static constexpr int kBias = 16383;
    static constexpr int kMaxExponent = 0x7FFF; // infinities and NaNs
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0; // the sign in bit 15, the biased exponent below

    constexpr Extended() = default;
    constexpr Extended(std::uint64_t significandBits, std::uint16_t signExponentBits)
        : significand(significandBits), signExponent(signExponentBits) {}
    // Exact: every binary64 value is one of this format. Implicit, as a double
    // is an extended value the program computes with.
    constexpr Extended(double value); // NOLINT(google-explicit-constructor)

    constexpr bool Negative() const { return (signExponent & 0x8000) != 0; }
    constexpr int Exponent() const { return signExponent & kMaxExponent; }
    constexpr bool IsZero() const { return significand == 0 && Exponent() == 0; }
    constexpr bool IsInfinite() const {
        return Exponent() == kMaxExponent && significand == kIntegerBit;
    }
    constexpr bool IsNaN() const {
        return Exponent() == kMaxExponent && significand != kIntegerBit;
    }
    constexpr Extended operator-() const {
        return {significand, static_cast<std::uint16_t>(signExponent ^ 0x8000)};
    }
};

constexpr Extended kExtendedInfinity{Extended::kIntegerBit, Extended::kMaxExponent};

constexpr Extended::Extended(double value) {
    const auto bits = __builtin_bit_cast(std::uint64_t, value);
    const auto sign = static_cast<std::uint16_t>((bits >> 48) & 0x8000);
    const auto exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF) {
        // A signalling NaN comes quiet, as a load gives it.
        const std::uint64_t quiet = fraction != 0 ? kIntegerBit >> 1 : 0;
        significand = kIntegerBit | quiet | fraction << 11;
        signExponent = sign | kMaxExponent;
    } else if (exponent != 0) {
        significand = kIntegerBit | fraction << 11;
        signExponent = static_cast<std::uint16_t>(sign | (exponent - 1023 + kBias));
    } else if (fraction != 0) { // a binary64 subnormal is a normal extended value
        const int shift = std::countl_zero(fraction);
        significand = fraction << shift;
        signExponent = static_cast<std::uint16_t>(sign | (kBias + 63 - 1074 - shift));
    } else {
        signExponent = sign;
    }
}

// Exact.
constexpr Extended ExtendedFromUint64(std::uint64_t value) {
    if (value == 0)
        return {};
    const int shift = std::countl_zero(value);
    return {value << shift, static_cast<std::uint16_t>(Extended::kBias + 63 - shift)};
}

Extended ExtendedMultiply(Extended a, Extended b, unsigned& flags) noexcept;
Extended ExtendedDivide(Extended dividend, Extended divisor, unsigned& flags) noexcept;
// a and b of the same sign: the program adds only non-negative values.
Extended ExtendedAdd(Extended a, Extended b, unsigned& flags) noexcept;
// Rounded to binary64: overflow gives infinity, a value below its normal
// range the subnormal or zero.
double ExtendedToDouble(Extended value, unsigned& flags) noexcept;

// IEEE comparisons: NaN compares unequal to everything, the two zeros equal.
namespace extended_order {
// The magnitude's order is the order of (exponent, significand).
constexpr bool MagnitudeLess(Extended a, Extended b) {
    return a.Exponent() != b.Exponent() ? a.Exponent() < b.Exponent()
                                        : a.significand < b.significand;
}
constexpr bool Less(Extended a, Extended b) {
    if (a.IsNaN() || b.IsNaN() || (a.IsZero() && b.IsZero()))
        return false;
    if (a.Negative() != b.Negative())
        return a.Negative();
    return a.Negative() ? MagnitudeLess(b, a) : MagnitudeLess(a, b);
}
} // namespace extended_order

constexpr bool operator==(Extended a, Extended b) {
    if (a.IsNaN() || b.IsNaN())
        return false;
    return (a.IsZero() && b.IsZero()) ||
           (a.significand == b.significand && a.signExponent == b.signExponent);
}
constexpr bool operator<(Extended a, Extended b) {
    return extended_order::Less(a, b);
}
constexpr bool operator>(Extended a, Extended b) {
    return extended_order::Less(b, a);
}
constexpr bool operator<=(Extended a, Extended b) {
    return a < b || a == b;
}
constexpr bool operator>=(Extended a, Extended b) {
    return b < a || a == b;
}

} // namespace rtl
