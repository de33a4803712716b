#pragma once

// The x87 control word the run time's extended arithmetic needs, held for a
// scope: 64-bit precision, rounding to nearest, every exception masked (the
// arithmetic tests operands and results and wants the IEEE defaults, not a
// trap). A caller's word can differ: Windows starts a program with 53-bit
// precision, a loaded DLL may set 24 bits, another rounding or unmasked
// exceptions. The caller's word comes back when the scope ends, also by an
// exception, as both ABIs keep it across calls; flags that the scope raised
// for exceptions the caller unmasks are cleared first, or the caller's next
// x87 instruction would trap. The bits that decide nothing here (infinity
// control, the reserved ones) stay the caller's.
//   const X87Precision guard;       // at the entry point
//   X87Precision::Fence(operand);   // every register operand, after it
//   ... arithmetic; a helper that needs the word takes the guard ...
//   X87Precision::Fence(result);    // a register result, before it ends
// When the word is already the one needed (Linux's default) the guard costs
// one fnstcw and a compare.

#include <cstdint>

namespace x87reference {

class X87Precision {
public:
    X87Precision() noexcept {
        asm volatile("fnstcw %0" : "=m"(saved_) : : "memory");
        if ((saved_ & kControlled) != kNeeded) [[unlikely]]
            Load(static_cast<std::uint16_t>((saved_ & ~kControlled) | kNeeded));
    }
    ~X87Precision() {
        if ((saved_ & kControlled) != kNeeded) [[unlikely]]
            Restore(saved_);
    }
    X87Precision(const X87Precision&) = delete;
    X87Precision& operator=(const X87Precision&) = delete;

    // The compiler may move arithmetic on registers across the guard's asm;
    // it cannot move it across an asm that reads and rewrites the value. An
    // operand passed through here is not used before this point, a result is
    // complete at it.
    static void Fence(long double& value) noexcept { asm volatile("" : "+t"(value) : : "memory"); }
    static void Fence(double& value) noexcept { asm volatile("" : "+x"(value) : : "memory"); }

private:
    // Exception masks (bits 0-5), precision (8-9) and rounding (10-11) control.
    static constexpr std::uint16_t kControlled = 0x0F3F;
    static constexpr std::uint16_t kNeeded = 0x033F;

    static void Load(std::uint16_t word) noexcept {
        asm volatile("fldcw %0" : : "m"(word) : "memory");
    }
    static void Restore(std::uint16_t word) noexcept;

    std::uint16_t saved_;
};

} // namespace x87reference
