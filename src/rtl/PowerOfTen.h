#pragma once

// Powers of ten with a 64-bit significand, for the number conversions.

#include "rtl/Extended.h"

namespace rtl {

// The largest n for which 10^n is within the extended range (~1.19e4932).
inline constexpr int kMaxPowerOfTen = 4932;

// 10^0 .. 10^27: every one exact with a 64-bit significand (5^27 < 2^64).
inline constexpr int kExactPowersOfTen = 28;
inline constexpr Extended kExactPowerOfTen[kExactPowersOfTen] = {
    {0x8000000000000000, 0x3FFF}, {0xA000000000000000, 0x4002}, {0xC800000000000000, 0x4005},
    {0xFA00000000000000, 0x4008}, {0x9C40000000000000, 0x400C}, {0xC350000000000000, 0x400F},
    {0xF424000000000000, 0x4012}, {0x9896800000000000, 0x4016}, {0xBEBC200000000000, 0x4019},
    {0xEE6B280000000000, 0x401C}, {0x9502F90000000000, 0x4020}, {0xBA43B74000000000, 0x4023},
    {0xE8D4A51000000000, 0x4026}, {0x9184E72A00000000, 0x402A}, {0xB5E620F480000000, 0x402D},
    {0xE35FA931A0000000, 0x4030}, {0x8E1BC9BF04000000, 0x4034}, {0xB1A2BC2EC5000000, 0x4037},
    {0xDE0B6B3A76400000, 0x403A}, {0x8AC7230489E80000, 0x403E}, {0xAD78EBC5AC620000, 0x4041},
    {0xD8D726B7177A8000, 0x4044}, {0x878678326EAC9000, 0x4048}, {0xA968163F0A57B400, 0x404B},
    {0xD3C21BCECCEDA100, 0x404E}, {0x84595161401484A0, 0x4052}, {0xA56FA5B99019A5C8, 0x4055},
    {0xCECB8F27F4200F3A, 0x4058},
};

// 10^(28k) for 0 <= 28k <= kMaxPowerOfTen, each correctly rounded.
inline constexpr int kPowerOfTenSteps = kMaxPowerOfTen / kExactPowersOfTen + 1;
extern const Extended kPowerOfTenStep[kPowerOfTenSteps];

// 10^n for kExactPowersOfTen <= n <= kMaxPowerOfTen, within about one unit in
// the last place: a correctly rounded 10^(28k) times an exact 10^r.
Extended InexactPowerOfTen(int n) noexcept;

// 10^n for 0 <= n <= kMaxPowerOfTen; the exact ones inline, as the common
// texts need them.
inline Extended PowerOfTen(int n) noexcept {
    return n < kExactPowersOfTen ? kExactPowerOfTen[n] : InexactPowerOfTen(n);
}

} // namespace rtl
