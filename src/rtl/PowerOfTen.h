#pragma once

// Powers of ten with a 64-bit significand, for the number conversions.

#include "rtl/ExtendedMath.h"

namespace rtl {

// The largest n for which 10^n is within the extended range (~1.19e4932).
inline constexpr int kMaxPowerOfTen = 4932;

// 10^n for 0 <= n <= kMaxPowerOfTen. Exact up to 10^27 (5^27 < 2^64); beyond,
// within about one unit in the last place: a correctly rounded 10^(28k) times
// an exact 10^r, one rounding.
Extended PowerOfTen(int n) noexcept;

} // namespace rtl
