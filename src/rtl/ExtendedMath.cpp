/*
 * Turns the flag-reporting software operations into throwing ones: Divide and Multiply each start
 * from clear flags and run one operation. Raising then throws for the first of invalid,
 * zero-divide and overflow, and otherwise returns the IEEE result.
 */
#include "rtl/ExtendedMath.h"

#include "rtl/Exception.h"

namespace rtl {

namespace {

// The flags that raise an error, the first of them in this order.
Extended Raising(Extended result, unsigned flags) {
    if ((flags & (kInvalid | kZeroDivide | kOverflow)) != 0) [[unlikely]] {
        if ((flags & kInvalid) != 0)
            throw EInvalidOp();
        if ((flags & kZeroDivide) != 0)
            throw EZeroDivide();
        // Only kOverflow is left to raise here.
        RaiseOverflow();
    }
    return result;
}

} // namespace

Extended Divide(Extended dividend, Extended divisor) {
    unsigned flags = 0;
    const Extended quotient = ExtendedDivide(dividend, divisor, flags);
    return Raising(quotient, flags);
}

Extended Multiply(Extended a, Extended b) {
    unsigned flags = 0;
    const Extended product = ExtendedMultiply(a, b, flags);
    return Raising(product, flags);
}

void RaiseOverflow() {
    throw EOverflow();
}

} // namespace rtl
