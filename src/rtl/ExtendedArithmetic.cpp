// The extended operations: each one computes its exact result, or enough of
// it to round (the significand and whether anything below it is lost), and
// leaves the rounding to RoundPack.

#include "rtl/Extended.h"
#include "rtl/ExtendedRounding.h"

#include <utility>

namespace rtl {

using namespace extended_rounding;

Extended ExtendedMultiply(Extended a, Extended b, unsigned& flags) noexcept {
    const bool negative = a.Negative() != b.Negative();
    if (a.Exponent() == Extended::kMaxExponent || b.Exponent() == Extended::kMaxExponent)
        [[unlikely]] {
        if (a.IsNaN() || b.IsNaN())
            return PropagateNaN(a, b, flags);
        if (a.IsZero() || b.IsZero()) {
            flags |= kInvalid;
            return kDefaultNaN;
        }
        return Packed(negative, Extended::kMaxExponent, Extended::kIntegerBit);
    }
    if (a.significand == 0 || b.significand == 0)
        return Packed(negative, 0, 0);
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    // Two significands in [2^63, 2^64) give a product in [2^126, 2^128).
    Wide product = Wide{x.significand} * y.significand;
    std::int32_t exponent = x.exponent + y.exponent - Extended::kBias + 1;
    if ((product >> 127) == 0) {
        product <<= 1;
        --exponent;
    }
    return RoundPack(negative, exponent, static_cast<std::uint64_t>(product >> 64),
                     static_cast<std::uint64_t>(product), flags);
}

Extended ExtendedDivide(Extended dividend, Extended divisor, unsigned& flags) noexcept {
    const bool negative = dividend.Negative() != divisor.Negative();
    if (dividend.Exponent() == Extended::kMaxExponent ||
        divisor.Exponent() == Extended::kMaxExponent) [[unlikely]] {
        if (dividend.IsNaN() || divisor.IsNaN())
            return PropagateNaN(dividend, divisor, flags);
        if (dividend.IsInfinite() && divisor.IsInfinite()) {
            flags |= kInvalid;
            return kDefaultNaN;
        }
        return dividend.IsInfinite()
                   ? Packed(negative, Extended::kMaxExponent, Extended::kIntegerBit)
                   : Packed(negative, 0, 0);
    }
    if (divisor.significand == 0) [[unlikely]] {
        if (dividend.significand == 0) {
            flags |= kInvalid;
            return kDefaultNaN;
        }
        flags |= kZeroDivide;
        return Packed(negative, Extended::kMaxExponent, Extended::kIntegerBit);
    }
    if (dividend.significand == 0)
        return Packed(negative, 0, 0);
    const Unpacked x = Unpack(dividend);
    const Unpacked y = Unpack(divisor);
    // A 64-bit quotient with its top bit set: the dividend moved up by 64
    // bits when its significand is the smaller, by 63 otherwise.
    std::int32_t exponent = x.exponent - y.exponent + Extended::kBias;
    Wide numerator = Wide{x.significand} << 63;
    if (x.significand < y.significand) {
        numerator <<= 1;
        --exponent;
    }
    const auto quotient = static_cast<std::uint64_t>(numerator / y.significand);
    const auto remainder = static_cast<std::uint64_t>(numerator - Wide{quotient} * y.significand);
    // Rounding needs only where the remainder stands against half the divisor.
    std::uint64_t below = 0;
    if (remainder != 0) {
        const std::uint64_t rest = y.significand - remainder;
        below = remainder > rest ? kHalf | 1 : remainder == rest ? kHalf : 1;
    }
    return RoundPack(negative, exponent, quotient, below, flags);
}

Extended ExtendedAdd(Extended a, Extended b, unsigned& flags) noexcept {
    const bool negative = a.Negative();
    if (a.Exponent() == Extended::kMaxExponent || b.Exponent() == Extended::kMaxExponent)
        [[unlikely]] {
        if (a.IsNaN() || b.IsNaN())
            return PropagateNaN(a, b, flags);
        return Packed(negative, Extended::kMaxExponent, Extended::kIntegerBit);
    }
    if (b.significand == 0)
        return a.significand == 0 ? Packed(negative, 0, 0) : a;
    if (a.significand == 0)
        return b;
    Unpacked x = Unpack(a);
    Unpacked y = Unpack(b);
    if (x.exponent < y.exponent)
        std::swap(x, y);
    // Both significands one bit below the top, so that the sum cannot carry out.
    Wide sum = (Wide{x.significand} << 63) +
               ShiftRightJam(Wide{y.significand} << 63, x.exponent - y.exponent);
    std::int32_t exponent = x.exponent;
    if ((sum >> 127) != 0) {
        sum = ShiftRightJam(sum, 1);
        ++exponent;
    }
    return RoundPack(negative, exponent, static_cast<std::uint64_t>(sum >> 63),
                     static_cast<std::uint64_t>(sum) << 1, flags);
}

double ExtendedToDouble(Extended value, unsigned& flags) noexcept {
    constexpr int kDoubleBias = 1023;
    constexpr int kDoubleMaxExponent = 0x7FF;
    constexpr int kDroppedBits = 64 - 53;
    constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kDroppedBits) - 1;
    const std::uint64_t sign = value.Negative() ? std::uint64_t{1} << 63 : 0;
    const auto bitsOf = [sign](std::uint64_t exponent, std::uint64_t fraction) {
        return __builtin_bit_cast(double, sign | exponent << 52 | fraction);
    };
    if (value.Exponent() == Extended::kMaxExponent) [[unlikely]] {
        // Infinity, or a NaN keeping its top fraction bits (quiet ones stay non-zero).
        return bitsOf(kDoubleMaxExponent, (value.significand << 1) >> (kDroppedBits + 1));
    }
    if (value.significand == 0)
        return bitsOf(0, 0);
    const Unpacked x = Unpack(value);
    int exponent = x.exponent - Extended::kBias + kDoubleBias;
    std::uint64_t significand = x.significand;
    // The dropped bits, moved to the top of a word for RoundsUp.
    const auto dropped = [](std::uint64_t bits) {
        return bits << (64 - kDroppedBits);
    };
    if (exponent <= 0) [[unlikely]] {
        const bool tiny =
            exponent < 0 || (significand >> kDroppedBits) != (std::uint64_t{1} << 53) - 1 ||
            !RoundsUp(significand >> kDroppedBits, dropped(significand & kDroppedMask));
        significand = static_cast<std::uint64_t>(ShiftRightJam(significand, 1 - exponent));
        const std::uint64_t below = dropped(significand & kDroppedMask);
        if (below != 0)
            flags |= tiny ? kInexact | kUnderflow : kInexact;
        // A carry into the exponent field makes the smallest normal, as it should.
        const std::uint64_t fraction =
            (significand >> kDroppedBits) + (RoundsUp(significand >> kDroppedBits, below) ? 1 : 0);
        return bitsOf(0, fraction);
    }
    const std::uint64_t below = dropped(significand & kDroppedMask);
    if (below != 0)
        flags |= kInexact;
    std::uint64_t kept = significand >> kDroppedBits;
    if (RoundsUp(kept, below) && ++kept == std::uint64_t{1} << 53) {
        kept >>= 1;
        ++exponent;
    }
    if (exponent >= kDoubleMaxExponent) [[unlikely]] {
        flags |= kOverflow | kInexact;
        return bitsOf(kDoubleMaxExponent, 0);
    }
    return bitsOf(static_cast<std::uint64_t>(exponent), kept & ((std::uint64_t{1} << 52) - 1));
}

} // namespace rtl
