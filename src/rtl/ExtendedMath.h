#pragma once

// Arithmetic with a 64-bit significand, rounding to nearest even, each stored
// result rounded to binary64. Invalid operation, division by zero and overflow
// raise EInvalidOp, EZeroDivide and EOverflow at the operation that causes
// them; underflow and inexact results raise nothing and give the IEEE default.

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
// Rounds to binary64; raises EOverflow when the value is beyond its range.
double StoreDouble(Extended value);

} // namespace rtl
