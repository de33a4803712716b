#pragma once

// Arithmetic with a 64-bit significand, rounding to nearest even, each stored
// result rounded to binary64. Invalid operation, division by zero and overflow
// raise EInvalidOp, EZeroDivide and EOverflow at the operation that causes
// them; underflow and inexact results raise nothing and give the IEEE default
// (a subnormal or 0).
//   Divide(5, 50) == 0.1L         Divide(5, 0) throws EZeroDivide
//   Divide(0, 0) throws EInvalidOp
//   StoreDouble(1e308L * 10) throws EOverflow
//   StoreDouble(1e-320L) == 1e-320 (subnormal, no error)
// Infinite or NaN operands never arise in the program; they follow IEEE
// (inf * 0 and inf / inf are invalid, NaN passes through).
// The results are these whatever the caller's x87 control word (a Windows
// program's 53-bit precision, a DLL's rounding or unmasked exceptions): each
// function holds X87Precision while it computes and gives the word back.

#include "X87Precision.h"

#include <limits>

namespace x87reference {

// On x86-64 this is the x87 format. Elsewhere long double differs and the
// results would too, so refuse to build rather than compute differently.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must have a 64-bit significand (x87 extended)");
static_assert(std::numeric_limits<long double>::is_iec559);

using Extended = long double;

Extended Divide(Extended dividend, Extended divisor);
Extended Multiply(Extended a, Extended b);

// Throws EOverflow; out of line, so that inline callers stay small.
[[noreturn]] void RaiseOverflow();

// Half-way between DBL_MAX and 2^1024. DBL_MAX has an odd significand, so a
// tie rounds to 2^1024, that is to infinity: this is the smallest magnitude
// that does not fit binary64. Exactly representable with 64 bits.
inline constexpr Extended kFirstBeyondDouble = 0x1.fffffffffffff8p+1023L;

// Rounds to binary64; raises EOverflow when the finite value rounds beyond its
// range (a value that rounds to DBL_MAX is stored as DBL_MAX). Below the
// normal range it gives the subnormal or zero, silently. Inline: passing a
// long double through memory costs more than the check. Code that holds an
// X87Precision already passes it, and the store reads the word no second time.
inline double StoreDouble(Extended value, const X87Precision& /*held*/) {
    X87Precision::Fence(value);
    if ((value >= kFirstBeyondDouble || value <= -kFirstBeyondDouble) &&
        value != std::numeric_limits<Extended>::infinity() &&
        value != -std::numeric_limits<Extended>::infinity()) [[unlikely]]
        RaiseOverflow();
    auto stored = static_cast<double>(value);
    X87Precision::Fence(stored);
    return stored;
}

inline double StoreDouble(Extended value) {
    X87Precision::Fence(value); // a caller's inlined expression stays under the caller's word
    // fstpl rounds to binary64 by the rounding control; the precision control plays no part.
    const X87Precision guard;
    return StoreDouble(value, guard);
}

} // namespace x87reference
