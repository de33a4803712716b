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

#include <limits>

namespace rtl {

// On x86-64 this is the x87 format. Elsewhere long double differs and the
// results would too, so refuse to build rather than compute differently.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must have a 64-bit significand (x87 extended)");
static_assert(std::numeric_limits<long double>::is_iec559);

using Extended = long double;

Extended Divide(Extended dividend, Extended divisor);
Extended Multiply(Extended a, Extended b);
// Rounds to binary64; raises EOverflow when the finite value rounds beyond its
// range (a value that rounds to DBL_MAX is stored as DBL_MAX).
double StoreDouble(Extended value);

} // namespace rtl
