#include "rtl/ExtendedMath.h"

#include "rtl/Exception.h"

#include <cmath>

namespace rtl {

namespace {

// Half-way between DBL_MAX and 2^1024. DBL_MAX has an odd significand, so a
// tie rounds to 2^1024, that is to infinity: this is the smallest magnitude
// that does not fit binary64. Exactly representable with 64 bits.
constexpr Extended kFirstBeyondDouble = 0x1.fffffffffffff8p+1023L;

// The x87 unit delivers the IEEE default result of every operation (masked
// exceptions, precision control 64 bits on x86-64 Linux). We test the operands
// and the result rather than the status flags: the compiler is free to move
// or fold arithmetic across flag reads.
Extended CheckOverflow(Extended result, Extended a, Extended b) {
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) [[unlikely]]
        throw EOverflow();
    return result;
}

} // namespace

Extended Divide(Extended dividend, Extended divisor) {
    if (divisor == 0 && std::isfinite(dividend)) [[unlikely]] {
        if (dividend == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    if (std::isinf(dividend) && std::isinf(divisor)) [[unlikely]]
        throw EInvalidOp();
    return CheckOverflow(dividend / divisor, dividend, divisor);
}

Extended Multiply(Extended a, Extended b) {
    if ((a == 0 && std::isinf(b)) || (std::isinf(a) && b == 0)) [[unlikely]]
        throw EInvalidOp();
    return CheckOverflow(a * b, a, b);
}

double StoreDouble(Extended value) {
    if (std::isfinite(value) && std::fabs(value) >= kFirstBeyondDouble) [[unlikely]]
        throw EOverflow();
    // Below the normal range this gives the subnormal or zero, silently.
    return static_cast<double>(value);
}

} // namespace rtl
