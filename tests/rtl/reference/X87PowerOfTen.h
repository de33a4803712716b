#pragma once

// Powers of ten with a 64-bit significand, for the number conversions.

#include "X87ExtendedMath.h"

#include <array>

namespace x87reference {

// The largest n for which 10^n is within the extended range (~1.19e4932).
inline constexpr int kMaxPowerOfTen = 4932;

// 10^0 .. 10^27: every one exact with a 64-bit significand (5^27 < 2^64).
inline constexpr int kExactPowersOfTen = 28;
inline constexpr Extended kExactPowerOfTen[kExactPowersOfTen] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// 10^(28k), each literal rounded correctly by the compiler.
inline constexpr std::array<Extended, kMaxPowerOfTen / kExactPowersOfTen + 1>
    kPowerOfTenStepLiterals = {
        1e0L,    1e28L,   1e56L,   1e84L,   1e112L,  1e140L,  1e168L,  1e196L,  1e224L,  1e252L,
        1e280L,  1e308L,  1e336L,  1e364L,  1e392L,  1e420L,  1e448L,  1e476L,  1e504L,  1e532L,
        1e560L,  1e588L,  1e616L,  1e644L,  1e672L,  1e700L,  1e728L,  1e756L,  1e784L,  1e812L,
        1e840L,  1e868L,  1e896L,  1e924L,  1e952L,  1e980L,  1e1008L, 1e1036L, 1e1064L, 1e1092L,
        1e1120L, 1e1148L, 1e1176L, 1e1204L, 1e1232L, 1e1260L, 1e1288L, 1e1316L, 1e1344L, 1e1372L,
        1e1400L, 1e1428L, 1e1456L, 1e1484L, 1e1512L, 1e1540L, 1e1568L, 1e1596L, 1e1624L, 1e1652L,
        1e1680L, 1e1708L, 1e1736L, 1e1764L, 1e1792L, 1e1820L, 1e1848L, 1e1876L, 1e1904L, 1e1932L,
        1e1960L, 1e1988L, 1e2016L, 1e2044L, 1e2072L, 1e2100L, 1e2128L, 1e2156L, 1e2184L, 1e2212L,
        1e2240L, 1e2268L, 1e2296L, 1e2324L, 1e2352L, 1e2380L, 1e2408L, 1e2436L, 1e2464L, 1e2492L,
        1e2520L, 1e2548L, 1e2576L, 1e2604L, 1e2632L, 1e2660L, 1e2688L, 1e2716L, 1e2744L, 1e2772L,
        1e2800L, 1e2828L, 1e2856L, 1e2884L, 1e2912L, 1e2940L, 1e2968L, 1e2996L, 1e3024L, 1e3052L,
        1e3080L, 1e3108L, 1e3136L, 1e3164L, 1e3192L, 1e3220L, 1e3248L, 1e3276L, 1e3304L, 1e3332L,
        1e3360L, 1e3388L, 1e3416L, 1e3444L, 1e3472L, 1e3500L, 1e3528L, 1e3556L, 1e3584L, 1e3612L,
        1e3640L, 1e3668L, 1e3696L, 1e3724L, 1e3752L, 1e3780L, 1e3808L, 1e3836L, 1e3864L, 1e3892L,
        1e3920L, 1e3948L, 1e3976L, 1e4004L, 1e4032L, 1e4060L, 1e4088L, 1e4116L, 1e4144L, 1e4172L,
        1e4200L, 1e4228L, 1e4256L, 1e4284L, 1e4312L, 1e4340L, 1e4368L, 1e4396L, 1e4424L, 1e4452L,
        1e4480L, 1e4508L, 1e4536L, 1e4564L, 1e4592L, 1e4620L, 1e4648L, 1e4676L, 1e4704L, 1e4732L,
        1e4760L, 1e4788L, 1e4816L, 1e4844L, 1e4872L, 1e4900L, 1e4928L};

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
