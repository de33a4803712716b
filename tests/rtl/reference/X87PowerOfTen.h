#pragma once

// Powers of ten with a 64-bit significand, for the number conversions.

#include "X87ExtendedMath.h"

namespace x87reference {

// The largest n for which 10^n is within the extended range (~1.19e4932).
inline constexpr int kMaxPowerOfTen = 4932;

// 10^0 .. 10^27: every one exact with a 64-bit significand (5^27 < 2^64).
inline constexpr int kExactPowersOfTen = 28;
inline constexpr Extended kExactPowerOfTen[kExactPowersOfTen] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// 10^n for kExactPowersOfTen <= n <= kMaxPowerOfTen, within about one unit in
// the last place: a correctly rounded 10^(28k) times an exact 10^r. The
// product's rounding depends on the x87 word, so the caller shows it holds
// the guard; the conversions hold one anyway.
Extended InexactPowerOfTen(int n, const X87Precision& held) noexcept;

// 10^n for 0 <= n <= kMaxPowerOfTen; the exact ones inline, as the common
// texts need them.
inline Extended PowerOfTen(int n, const X87Precision& held) noexcept {
    return n < kExactPowersOfTen ? kExactPowerOfTen[n] : InexactPowerOfTen(n, held);
}

} // namespace x87reference
