#include "rtl/FloatText.h"

#include "rtl/Exception.h"
#include "rtl/ExtendedMath.h"
#include "rtl/PowerOfTen.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace rtl {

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
            extended_ = ExtendedFromUint64(exact_);
            extendedMode_ = true;
        }
        // Once infinite the text is invalid anyway; skip the arithmetic.
        if (!extended_.IsInfinite()) {
            unsigned flags = 0;
            extended_ = ExtendedAdd(ExtendedMultiply(extended_, kExactPowerOfTen[1], flags),
                                    ExtendedFromUint64(digit), flags);
        }
    }

    Extended Value() const noexcept {
        return extendedMode_ ? extended_ : ExtendedFromUint64(exact_);
    }

private:
    // The largest value whose next step cannot leave 64 bits.
    static constexpr std::uint64_t kLastExact =
        (std::numeric_limits<std::uint64_t>::max() - 9) / 10;

    std::uint64_t exact_ = 0;
    Extended extended_;
    bool extendedMode_ = false;
};

// A text that passed the grammar: +-integer * 10^power.
struct DecimalText {
    Extended integer;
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
Extended Scale(Extended integer, std::int64_t power) noexcept {
    if (integer.IsZero())
        return {};
    unsigned flags = 0; // the caller looks at the result: infinity, or a finite value
    if (power >= 0) {
        if (power > kMaxPowerOfTen) // integer >= 1, so the product is beyond the range
            return kExtendedInfinity;
        return ExtendedMultiply(integer, PowerOfTen(static_cast<int>(power)), flags);
    }
    // Many fraction digits can ask for a divisor beyond the range itself;
    // divide in steps then. The quotient only falls, so stop at 0.
    std::int64_t divisorPower = -power;
    while (divisorPower > kMaxPowerOfTen) {
        integer = ExtendedDivide(integer, PowerOfTen(kMaxPowerOfTen), flags);
        if (integer.IsZero())
            return {};
        divisorPower -= kMaxPowerOfTen;
    }
    return ExtendedDivide(integer, PowerOfTen(static_cast<int>(divisorPower)), flags);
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
    std::uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const auto biased = static_cast<int>(bits >> 52);
    const int binaryExponent =
        biased != 0 ? biased - 1023 : static_cast<int>(std::bit_width(bits)) - 1 - 1074;
    return ((binaryExponent * 78913) >> 18) + 1;
}

// magnitude * 10^(18 - D) with a 64-bit significand: the value moved so that
// 18 significant digits stand before the point.
Extended ScaleTo18Digits(Extended magnitude, int decimalExponent) noexcept {
    const int power = 18 - decimalExponent;
    unsigned flags = 0; // a binary64 magnitude stays far inside the range
    return power >= 0 ? ExtendedMultiply(magnitude, PowerOfTen(power), flags)
                      : ExtendedDivide(magnitude, PowerOfTen(-power), flags);
}

// Rounds 0 <= value < 2^63 to an integer, ties to even.
std::uint64_t RoundToInteger(Extended value) noexcept {
    if (value.IsZero())
        return 0;
    // value = significand * 2^-shift, shift >= 1 below 2^63.
    const int shift = Extended::kBias + 63 - value.Exponent();
    if (shift > 64)
        return 0; // below one half
    const std::uint64_t integer = shift == 64 ? 0 : value.significand >> shift;
    const std::uint64_t below = value.significand << (64 - shift);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    return integer + (below > kHalf || (below == kHalf && (integer & 1) != 0) ? 1 : 0);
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
    DecimalText number;
    if (!Parse(text, decimalSeparator, number) || number.integer.IsInfinite()) [[unlikely]]
        throw InvalidFloatError(text);
    Extended value = Scale(number.integer, number.power);
    if (value.IsInfinite()) [[unlikely]]
        throw InvalidFloatError(text);
    if (number.negative)
        value = -value;
    return StoreDouble(value);
}

std::string FloatToText(double value, char decimalSeparator) {
    if (value == 0)
        return "0";
    if (!std::isfinite(value)) [[unlikely]] // no operation of the program produces these
        return std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";

    const double magnitude = std::fabs(value);
    int decimalExponent = EstimateDecimalExponent(magnitude);
    Extended scaled = ScaleTo18Digits(magnitude, decimalExponent);
    if (scaled >= kExactPowerOfTen[18]) {
        ++decimalExponent;
        scaled = ScaleTo18Digits(magnitude, decimalExponent);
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

} // namespace rtl
