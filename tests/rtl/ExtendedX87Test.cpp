// The extended operations against the x87 itself, on x86-64: each case runs
// through the run time's software and through the x87's own instructions
// (fmul, fdiv, fadd, fstp, fld, fild under control word 0x037F: 64-bit
// precision, rounding to nearest, every exception masked), and the two must
// give the same 80 bits and the same invalid, division-by-zero, overflow,
// underflow and inexact flags. Inline asm, not long double expressions: the
// compiler may fold or reorder those. PALIWEX_EXTENDED_CASES sets the random
// cases per operation (a million by default).

#include "ExtendedCases.h"

#include <gtest/gtest.h>

namespace {

using namespace extended_cases;

constexpr std::uint16_t kControlWord = 0x037F;
// Invalid, zero divide, overflow, underflow, inexact; not the denormal-operand flag.
constexpr unsigned kComparedFlags = 0x3D;
constexpr double kTwoTo64 = 18446744073709551616.0;

// The x87 under kControlWord for one case; the caller's word comes back after.
Outcome X87(Operation operation, const Extended& a, const Extended& b) {
    std::uint16_t callers = 0;
    std::uint16_t status = 0;
    Extended result;
    double stored = 0;
    asm volatile("fnstcw %0\n\tfldcw %1\n\tfnclex" : "=m"(callers) : "m"(kControlWord) : "memory");
    switch (operation) {
    case Operation::Multiply:
        asm volatile("fldt %2\n\tfldt %1\n\tfmul %%st(1), %%st\n\tfstpt %0\n\tfstp %%st(0)"
                     : "=m"(result)
                     : "m"(a), "m"(b)
                     : "memory");
        break;
    case Operation::Divide:
        asm volatile("fldt %2\n\tfldt %1\n\tfdiv %%st(1), %%st\n\tfstpt %0\n\tfstp %%st(0)"
                     : "=m"(result)
                     : "m"(a), "m"(b)
                     : "memory");
        break;
    case Operation::Add:
        asm volatile("fldt %2\n\tfldt %1\n\tfadd %%st(1), %%st\n\tfstpt %0\n\tfstp %%st(0)"
                     : "=m"(result)
                     : "m"(a), "m"(b)
                     : "memory");
        break;
    case Operation::ToDouble:
        asm volatile("fldt %1\n\tfstpl %0" : "=m"(stored) : "m"(a) : "memory");
        break;
    case Operation::FromDouble:
        asm volatile("fldl %1\n\tfstpt %0" : "=m"(result) : "m"(a.significand) : "memory");
        break;
    case Operation::FromUint64:
        // fild reads a signed integer: 2^64 more for the top half, exactly.
        if ((a.significand >> 63) != 0)
            asm volatile("fildll %1\n\tfaddl %2\n\tfstpt %0"
                         : "=m"(result)
                         : "m"(a.significand), "m"(kTwoTo64)
                         : "memory");
        else
            asm volatile("fildll %1\n\tfstpt %0" : "=m"(result) : "m"(a.significand) : "memory");
        break;
    }
    asm volatile("fnstsw %0\n\tfnclex\n\tfldcw %1" : "=m"(status) : "m"(callers) : "memory");
    const bool conversionIn =
        operation == Operation::FromDouble || operation == Operation::FromUint64;
    const unsigned flags = conversionIn ? 0 : status & kComparedFlags;
    if (operation == Operation::ToDouble) {
        Outcome outcome{0, 0, flags};
        std::memcpy(&outcome.low, &stored, sizeof stored);
        return outcome;
    }
    return OutcomeOf(result, flags);
}

TEST(ExtendedX87, EveryOperationGivesTheX87sBitsAndFlags) {
    const long randomCount = CaseCount();
    for (const Operation operation : kOperations) {
        SCOPED_TRACE(Name(operation));
        int mismatches = 0;
        ForEachCase(operation, randomCount, [&](const Extended& a, const Extended& b) {
            if (mismatches >= 10)
                return;
            const Outcome soft = Compute(operation, a, b);
            const Outcome x87 = X87(operation, a, b);
            if (soft != x87) {
                ++mismatches;
                ADD_FAILURE() << Describe(a) << ", " << Describe(b) << ": " << Describe(soft)
                              << ", the x87 " << Describe(x87);
            }
        });
    }
}

} // namespace
