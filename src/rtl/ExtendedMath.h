#pragma once

// Arithmetic with a 64-bit significand, rounding to nearest even, each stored
// result rounded to binary64. Invalid operation, division by zero and overflow
// raise EInvalidOp, EZeroDivide and EOverflow at the operation that causes
// them; underflow and inexact results raise nothing and give the IEEE default
// (a subnormal or 0).
//   Divide(5, 50) == 0.1 to 64 bits         Divide(5, 0) throws EZeroDivide
//   Divide(0, 0) throws EInvalidOp
//   StoreDouble(Multiply(1e308, 10)) throws EOverflow
//   StoreDouble(Divide(1e-300, 1e20)) == 1e-320 (subnormal, no error)
// Infinite or NaN operands never arise in the program; they follow IEEE
// (inf * 0 and inf / inf are invalid, NaN passes through).
// The extended format is computed in software (rtl/Extended.h): the results
// are the same on every processor, whatever its floating-point unit's state.

#include "rtl/Extended.h"

namespace rtl {

Extended Divide(Extended dividend, Extended divisor);
Extended Multiply(Extended a, Extended b);

// Throws EOverflow; out of line, so that inline callers stay small.
[[noreturn]] void RaiseOverflow();

// Rounds to binary64; raises EOverflow when the finite value rounds beyond its
// range (a value that rounds to DBL_MAX is stored as DBL_MAX). Below the
// normal range it gives the subnormal or zero, silently.
inline double StoreDouble(Extended value) {
    unsigned flags = 0;
    const double stored = ExtendedToDouble(value, flags);
    if ((flags & kOverflow) != 0) [[unlikely]]
        RaiseOverflow();
    return stored;
}

} // namespace rtl
