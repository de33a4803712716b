#include "X87PowerOfTen.h"

#include "X87Precision.h"

#include <array>

namespace x87reference {

namespace {

constexpr int kStep = kExactPowersOfTen;

} // namespace

Extended InexactPowerOfTen(int n, const X87Precision& /*held*/) noexcept {
    // Constant tables: the compiler could load and multiply them before the guard otherwise.
    Extended step = kPowerOfTenStepLiterals[static_cast<unsigned>(n / kStep)];
    Extended exact = kExactPowerOfTen[static_cast<unsigned>(n % kStep)];
    X87Precision::Fence(step);
    X87Precision::Fence(exact);
    Extended power = step * exact;
    X87Precision::Fence(power);
    return power;
}

} // namespace x87reference
