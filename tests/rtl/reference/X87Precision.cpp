#include "X87Precision.h"

namespace x87reference {

namespace {

// What fnstenv stores in 64-bit mode: the 28-byte protected-mode environment,
// each word padded to 32 bits.
struct Environment {
    std::uint16_t control;
    std::uint16_t unused1;
    std::uint16_t status;
    std::uint16_t unused2;
    std::uint32_t rest[5]; // tags, instruction and operand pointers
};
static_assert(sizeof(Environment) == 28);

constexpr std::uint16_t kExceptionMasks = 0x003F; // the same bits flag them in the status word

} // namespace

// Out of line: only a caller with another word gets here.
void X87Precision::Restore(std::uint16_t word) noexcept {
    const auto unmasked = static_cast<std::uint16_t>(~word & kExceptionMasks);
    if (unmasked == 0) {
        Load(word);
        return;
    }
    // Inexact, at least, is flagged by nearly every operation; with its mask
    // cleared the flag would trap at the caller's next x87 instruction.
    Environment environment;
    asm volatile("fnstenv %0" : "=m"(environment) : : "memory");
    environment.control = word;
    environment.status = static_cast<std::uint16_t>(environment.status & ~unmasked);
    asm volatile("fldenv %0" : : "m"(environment) : "memory");
}

} // namespace x87reference
