#include "X87FloatText.h"

#include "X87ExtendedMath.h"
#include "X87PowerOfTen.h"
#include "X87Precision.h"

#include "rtl/Exception.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace x87reference {
using rtl::EInvalidOp;
using rtl::EOverflow;
using rtl::EZeroDivide;
using rtl::InvalidFloatError;

namespace {

bool IsDigit(char c) noexcept {
    return static_cast<unsigned>(c - '0') < 10U;
}
unsigned DigitValue(char c) noexcept {
    return static_cast<unsigned>(c - '0');
}

// All digits of the number read as one integer, value * 10 + digit with a
// 64-bit significand. While the integer fits in 64 bits every step is exact,
// so a machine integer gives the same value much faster; the extended
// accumulation, with its rounding, takes over after that.
class DigitAccumulator {
public:
    void Add(unsigned digit) noexcept {
        if (exact_ <= kLastExact) [[likely]] {
            exact_ = exact_ * 10 + digit;
            return;
        }
        if (!extendedMode_) {
            extended_ = static_cast<Extended>(exact_);
            extendedMode_ = true;
        }
        // Once infinite the text is invalid anyway; skip the arithmetic.
        if (!std::isinf(extended_))
            extended_ = extended_ * 10 + static_cast<Extended>(digit);
    }

    Extended Value() const noexcept {
        return extendedMode_ ? extended_ : static_cast<Extended>(exact_);
    }

private:
    // The largest value whose next step cannot leave 64 bits.
    static constexpr std::uint64_t kLastExact =
        (std::numeric_limits<std::uint64_t>::max() - 9) / 10;

    std::uint64_t exact_ = 0;
    Extended extended_ = 0;
    bool extendedMode_ = false;
};

// A text that passed the grammar: +-integer * 10^power.
struct DecimalText {
    Extended integer = 0;
    std::int64_t power = 0;
    bool negative = false;
};

// The exponent's digits are read while its magnitude is below this.
constexpr int kExponentReadLimit = 500;

bool Parse(std::string_view text, char separator, DecimalText& number) noexcept {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && *p == ' ')
        ++p;
    if (p != end && (*p == '+' || *p == '-')) {
        number.negative = *p == '-';
        ++p;
    }
    DigitAccumulator digits;
    const char* const mantissa = p;
    while (p != end && IsDigit(*p))
        digits.Add(DigitValue(*p++));
    std::int64_t fractionDigits = 0;
    if (p != end && *p == separator) {
        const char* const fraction = ++p;
        while (p != end && IsDigit(*p))
            digits.Add(DigitValue(*p++));
        fractionDigits = p - fraction;
    }
    // At least one digit or the separator; "-," and ",E5" mean 0, "E5" is invalid.
    if (p == mantissa)
        return false;
    int exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-')) {
            negativeExponent = *p == '-';
            ++p;
        }
        while (p != end && IsDigit(*p)) {
            if (exponent >= kExponentReadLimit)
                return false; // "1E999" is read whole, "1E5000" is not
            exponent = exponent * 10 + static_cast<int>(DigitValue(*p++));
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    while (p != end && *p == ' ')
        ++p;
    if (p != end)
        return false;
    number.integer = digits.Value();
    number.power = exponent - fractionDigits;
    return true;
}

// integer * 10^power in extended precision; infinity when beyond its range.
Extended Scale(Extended integer, std::int64_t power, const X87Precision& held) noexcept {
    if (integer == 0)
        return 0;
    if (power >= 0) {
        if (power > kMaxPowerOfTen) // integer >= 1, so the product is beyond the range
            return std::numeric_limits<Extended>::infinity();
        return integer * PowerOfTen(static_cast<int>(power), held);
    }
    // Many fraction digits can ask for a divisor beyond the range itself;
    // divide in steps then. The quotient only falls, so stop at 0.
    std::int64_t divisorPower = -power;
    while (divisorPower > kMaxPowerOfTen) {
        integer /= PowerOfTen(kMaxPowerOfTen, held);
        if (integer == 0)
            return 0;
        divisorPower -= kMaxPowerOfTen;
    }
    return integer / PowerOfTen(static_cast<int>(divisorPower), held);
}

constexpr std::uint64_t kTen14 = 100'000'000'000'000;
constexpr std::uint64_t kTen15 = kTen14 * 10;
constexpr std::uint64_t kTen18 = kTen15 * 1000;
constexpr int kSignificantDigits = 15;
// "-", 15 digits, separator, "E", "-", three exponent digits.
constexpr int kMaxTextLength = 22;

// floor(log10(2^e)) + 1 for the binary exponent e of the magnitude: its
// decimal exponent D (10^(D-1) <= magnitude < 10^D), or one less. The integer
// formula is exact for every binary64 exponent.
int EstimateDecimalExponent(double magnitude) noexcept {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biased = static_cast<int>(bits >> 52);
    const int binaryExponent =
        biased != 0 ? biased - 1023 : static_cast<int>(std::bit_width(bits)) - 1 - 1074;
    return ((binaryExponent * 78913) >> 18) + 1;
}

// magnitude * 10^(18 - D) with a 64-bit significand: the value moved so that
// 18 significant digits stand before the point.
Extended ScaleTo18Digits(Extended magnitude, int decimalExponent,
                         const X87Precision& held) noexcept {
    const int power = 18 - decimalExponent;
    return power >= 0 ? magnitude * PowerOfTen(power, held) : magnitude / PowerOfTen(-power, held);
}

// Rounds 0 <= value < 2^63 to an integer, ties to even. Adding 2^63 leaves
// exactly the integer part in the 64-bit significand, rounded by the FPU's
// default mode; the significand is the low 8 bytes of the x87 format.
std::uint64_t RoundToInteger(Extended value) noexcept {
    static_assert(std::endian::native == std::endian::little && sizeof(Extended) >= 10);
    const Extended shifted = value + 0x1p63L;
    std::uint64_t significand;
    std::memcpy(&significand, &shifted, sizeof significand);
    return significand - (std::uint64_t{1} << 63);
}

// "00" "01" ... "99", for writing digits two at a time.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes `count` digits of value, the last one at out[count - 1].
void WriteFixedDigits(char* out, std::uint32_t value, int count) noexcept {
    for (; count >= 2; count -= 2, value /= 100)
        std::memcpy(out + count - 2, &kDigitPairs[2 * (value % 100)], 2);
    if (count == 1)
        out[0] = static_cast<char>('0' + value % 10);
}

char* WriteDigits(char* out, const char* digits, int count) noexcept {
    std::memcpy(out, digits, static_cast<std::size_t>(count));
    return out + count;
}

char* WriteZeros(char* out, int count) noexcept {
    std::memset(out, '0', static_cast<std::size_t>(count));
    return out + count;
}

char* WriteExponent(char* out, int exponent) noexcept {
    if (exponent < 0) {
        *out++ = '-';
        exponent = -exponent;
    }
    char reversed[4];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + exponent % 10);
        exponent /= 10;
    } while (exponent != 0);
    while (count != 0)
        *out++ = reversed[--count];
    return out;
}

} // namespace

double TextToFloat(std::string_view text, char decimalSeparator) {
    // The digits come from memory, which no arithmetic can read before the guard's asm.
    const X87Precision guard;
    DecimalText number;
    if (!Parse(text, decimalSeparator, number) || std::isinf(number.integer)) [[unlikely]]
        throw InvalidFloatError(text);
    Extended value = Scale(number.integer, number.power, guard);
    if (std::isinf(value)) [[unlikely]]
        throw InvalidFloatError(text);
    if (number.negative)
        value = -value;
    return StoreDouble(value, guard);
}

std::string FloatToText(double value, char decimalSeparator) {
    const X87Precision guard;
    X87Precision::Fence(value);
    if (value == 0)
        return "0";
    if (!std::isfinite(value)) [[unlikely]] // no operation of the program produces these
        return std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";

    const double magnitude = std::fabs(value);
    int decimalExponent = EstimateDecimalExponent(magnitude);
    Extended scaled = ScaleTo18Digits(magnitude, decimalExponent, guard);
    if (scaled >= 1e18L) {
        ++decimalExponent;
        scaled = ScaleTo18Digits(magnitude, decimalExponent, guard);
    }
    auto digits18 = RoundToInteger(scaled);
    if (digits18 >= kTen18) { // 999...9.5 rounded up to a 19th digit
        digits18 /= 10;
        ++decimalExponent;
    }
    // To 15 digits by the 16th digit alone: ties and more go away from zero.
    std::uint64_t digits15 = digits18 / 1000;
    if (digits18 % 1000 >= 500 && ++digits15 == kTen15) {
        digits15 = kTen14;
        ++decimalExponent;
    }

    char digits[kSignificantDigits];
    constexpr std::uint32_t kTen8 = 100'000'000;
    WriteFixedDigits(digits, static_cast<std::uint32_t>(digits15 / kTen8), 7);
    WriteFixedDigits(digits + 7, static_cast<std::uint32_t>(digits15 % kTen8), 8);
    int count = kSignificantDigits;
    while (digits[count - 1] == '0')
        --count;

    char text[kMaxTextLength];
    char* out = text;
    if (value < 0)
        *out++ = '-';
    if (decimalExponent > 15 || decimalExponent < -3) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = decimalSeparator;
            out = WriteDigits(out, digits + 1, count - 1);
        }
        *out++ = 'E';
        out = WriteExponent(out, decimalExponent - 1);
    } else if (decimalExponent <= 0) {
        *out++ = '0';
        *out++ = decimalSeparator;
        out = WriteZeros(out, -decimalExponent);
        out = WriteDigits(out, digits, count);
    } else if (count <= decimalExponent) {
        out = WriteDigits(out, digits, count);
        out = WriteZeros(out, decimalExponent - count);
    } else {
        out = WriteDigits(out, digits, decimalExponent);
        *out++ = decimalSeparator;
        out = WriteDigits(out, digits + decimalExponent, count - decimalExponent);
    }
    return std::string(text, out);
}

} // namespace x87reference
