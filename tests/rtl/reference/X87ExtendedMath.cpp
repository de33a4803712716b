#include "X87ExtendedMath.h"

#include "rtl/Exception.h"

#include <cmath>

namespace x87reference {
using rtl::EInvalidOp;
using rtl::EOverflow;
using rtl::EZeroDivide;
using rtl::InvalidFloatError;

namespace {

// Under X87Precision the x87 unit delivers the IEEE default result of every
// operation (masked exceptions, precision control 64 bits). We test the operands
// and the result rather than the status flags: the compiler is free to move
// or fold arithmetic across flag reads.
Extended CheckOverflow(Extended result, Extended a, Extended b) {
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) [[unlikely]]
        RaiseOverflow();
    return result;
}

} // namespace

Extended Divide(Extended dividend, Extended divisor) {
    const X87Precision guard;
    X87Precision::Fence(dividend);
    X87Precision::Fence(divisor);
    if (divisor == 0 && std::isfinite(dividend)) [[unlikely]] {
        if (dividend == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    if (std::isinf(dividend) && std::isinf(divisor)) [[unlikely]]
        throw EInvalidOp();
    Extended quotient = dividend / divisor;
    X87Precision::Fence(quotient);
    return CheckOverflow(quotient, dividend, divisor);
}

Extended Multiply(Extended a, Extended b) {
    const X87Precision guard;
    X87Precision::Fence(a);
    X87Precision::Fence(b);
    if ((a == 0 && std::isinf(b)) || (std::isinf(a) && b == 0)) [[unlikely]]
        throw EInvalidOp();
    Extended product = a * b;
    X87Precision::Fence(product);
    return CheckOverflow(product, a, b);
}

void RaiseOverflow() {
    throw EOverflow();
}

} // namespace x87reference
