#pragma once

// What the extended operations share: unpacking to a normalized significand
// and an unbounded exponent, and rounding an exact result back into the
// format. Internal to the run time.

#include "rtl/Extended.h"

#include <bit>
#include <cstdint>

namespace rtl::extended_rounding {

// GCC and Clang have it on every target of the program (x86-64, arm64, wasm32).
__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t kHalf = std::uint64_t{1} << 63; // of the bits below the last place

// The significand with its top bit set, and the biased exponent that goes
// with it: at most 0 for a subnormal. Not for zero.
struct Unpacked {
    std::int32_t exponent;
    std::uint64_t significand;
};

inline Unpacked Unpack(Extended value) noexcept {
    const int shift = std::countl_zero(value.significand);
    // A subnormal's exponent field is 0 but its scale that of exponent 1.
    const int exponent = value.Exponent() == 0 ? 1 : value.Exponent();
    return {exponent - shift, value.significand << shift};
}

// value >> count, with every bit shifted out ORed into the lowest bit (the
// sticky bit), so that rounding still sees that something was lost.
inline Wide ShiftRightJam(Wide value, int count) noexcept {
    if (count == 0)
        return value;
    if (count >= 128)
        return value != 0 ? 1 : 0;
    const bool lost = (value << (128 - count)) != 0;
    return (value >> count) | (lost ? 1 : 0);
}

// Round to nearest even: up when the bits below the last place are more than
// half of it, or exactly half and the last place odd.
inline bool RoundsUp(std::uint64_t kept, std::uint64_t below) noexcept {
    return below > kHalf || (below == kHalf && (kept & 1) != 0);
}

constexpr Extended Packed(bool negative, int exponent, std::uint64_t significand) noexcept {
    return {significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent)};
}

// The value significand.below * 2^(exponent - 16383 - 63), significand's top
// bit set and `below` the bits beneath its last place, rounded into the format.
inline Extended RoundPack(bool negative, std::int32_t exponent, std::uint64_t significand,
                          std::uint64_t below, unsigned& flags) noexcept {
    if (exponent <= 0) [[unlikely]] {
        // Tiny unless rounding with an unbounded exponent carries it up to the
        // smallest normal: tininess after rounding.
        const bool tiny =
            exponent < 0 || significand != UINT64_MAX || !RoundsUp(significand, below);
        const Wide shifted = ShiftRightJam(Wide{significand} << 64 | below, 1 - exponent);
        significand = static_cast<std::uint64_t>(shifted >> 64);
        below = static_cast<std::uint64_t>(shifted);
        if (below != 0)
            flags |= tiny ? kInexact | kUnderflow : kInexact;
        if (RoundsUp(significand, below))
            ++significand; // may reach the integer bit: the smallest normal
        return Packed(negative, significand >= Extended::kIntegerBit ? 1 : 0, significand);
    }
    if (below != 0)
        flags |= kInexact;
    if (RoundsUp(significand, below) && ++significand == 0) {
        significand = Extended::kIntegerBit;
        ++exponent;
    }
    if (exponent >= Extended::kMaxExponent) [[unlikely]] {
        flags |= kOverflow | kInexact;
        return Packed(negative, Extended::kMaxExponent, Extended::kIntegerBit);
    }
    return Packed(negative, exponent, significand);
}

// The x87's default NaN, the result of an invalid operation.
constexpr Extended kDefaultNaN{0xC000000000000000, 0xFFFF};

// A NaN operand passes through, quiet; a signalling one is an invalid operation.
inline Extended PropagateNaN(Extended a, Extended b, unsigned& flags) noexcept {
    constexpr std::uint64_t kQuietBit = Extended::kIntegerBit >> 1;
    if ((a.IsNaN() && (a.significand & kQuietBit) == 0) ||
        (b.IsNaN() && (b.significand & kQuietBit) == 0))
        flags |= kInvalid;
    Extended chosen = a.IsNaN() ? a : b;
    if (a.IsNaN() && b.IsNaN() && (b.significand | kQuietBit) > (a.significand | kQuietBit))
        chosen = b; // of two NaNs the one with the larger significand
    chosen.significand |= kQuietBit;
    return chosen;
}

} // namespace rtl::extended_rounding
