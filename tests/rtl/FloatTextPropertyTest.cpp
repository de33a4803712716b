// The conversions against the C library's correctly rounded ones, on random
// inputs from fixed seeds, where the rules say exactly how the two relate.

#include "rtl/FloatText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace {

using rtl::FloatToText;
using rtl::TextToFloat;

constexpr int kSamples = 100000;

// The first two properties take the C library's strtold, strtod and printf as
// the correctly rounded reference, which glibc's are. Another C library (the
// Windows build's) is not trusted as a reference: those two are skipped there.
#if defined(__GLIBC__)
constexpr bool kReferenceIsGlibc = true;
#else
constexpr bool kReferenceIsGlibc = false;
#endif
constexpr const char* kNotGlibc =
    "compares against glibc's conversions; this C library is not glibc";
// strtold is the extended format's correctly rounded reading only where long
// double is that format (x86); on arm64 it is binary128.
constexpr bool kLongDoubleIsExtended = std::numeric_limits<long double>::digits == 64;

std::string RandomDigits(std::mt19937_64& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += static_cast<char>('0' + random() % 10);
    return digits;
}

int RandomInt(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// Up to 19 digits and a net power of ten of at most 27: the integer and the
// power are exact with 64 bits, so the extended value is the correctly
// rounded one, which strtold computes independently. Storing it rounds a
// second time; strtod rounds once. The two agree except when strtold's value
// is exactly half-way between two binary64 neighbours.
TEST(FloatTextProperty, ShortTextsReadAsTheCLibraryReadsThem) {
    if (!kReferenceIsGlibc)
        GTEST_SKIP() << kNotGlibc;
    if (!kLongDoubleIsExtended)
        GTEST_SKIP() << "long double is not the extended format here: strtold reads with "
                     << std::numeric_limits<long double>::digits << " bits";
    std::mt19937_64 random(1);
    int doubleRoundings = 0;
    for (int i = 0; i < kSamples; ++i) {
        const int digitCount = RandomInt(random, 1, 19);
        const std::string digits = RandomDigits(random, digitCount);
        const int fractionDigits = RandomInt(random, 0, digitCount);
        const int exponent = fractionDigits + RandomInt(random, -27, 27);
        const std::string sign = random() % 2 ? "-" : "";
        const std::string integerPart = digits.substr(0, digits.size() - fractionDigits);
        const std::string fractionPart = digits.substr(digits.size() - fractionDigits);
        // Appended, not "E" + string: GCC 12 at -O3 misreads that insert (-Wrestrict).
        const std::string suffix = std::string("E").append(std::to_string(exponent));
        const std::string text = sign + integerPart + "," + fractionPart + suffix;
        const std::string cText = sign + integerPart + "." + fractionPart + suffix;

        const double value = TextToFloat(text, ',');
        const long double extended = std::strtold(cText.c_str(), nullptr);
        ASSERT_EQ(value, static_cast<double>(extended)) << text;
        const double correct = std::strtod(cText.c_str(), nullptr);
        if (value != correct) {
            ++doubleRoundings;
            ASSERT_EQ(std::nextafter(correct, value), value) << text;
            ASSERT_EQ((static_cast<long double>(value) + correct) / 2, extended) << text;
        }
    }
    // Rare, and present: the check above is not vacuous.
    EXPECT_GT(doubleRoundings, 0);
    EXPECT_LT(doubleRoundings, kSamples / 1000);
}

double BitsToDouble(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Any finite double, or a typical quotient of small numbers.
double RandomDouble(std::mt19937_64& random) {
    for (;;) {
        double value = random() % 2 ? BitsToDouble(random())
                                    : static_cast<double>(RandomInt(random, 1, 100000)) /
                                          RandomInt(random, 1, 100000);
        if (std::isfinite(value))
            return value;
    }
}

// "%.15g" in this program's form: "E", no "+", no leading exponent zeros.
std::string CLibraryText(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text = buffer;
    const auto e = text.find('e');
    if (e == std::string::npos)
        return text;
    std::string exponent = text.substr(e + 1);
    const bool negative = exponent[0] == '-';
    exponent.erase(0, exponent.find_first_not_of("+-0"));
    return text.substr(0, e) + (negative ? "E-" : "E") + exponent;
}

// The 15-digit results of the two differ only where rounding first to 18
// digits moves the 16th digit across 5, or at an exact tie (which the C
// library gives to even): digits 16 to 18 of the exact value are 499 or 500.
// Everywhere, the text stays within half a unit of its 15th digit (plus the
// small error of the 18-digit step).
TEST(FloatTextProperty, FifteenDigitTextsAgreeWithTheCLibrary) {
    if (!kReferenceIsGlibc)
        GTEST_SKIP() << kNotGlibc;
    std::mt19937_64 random(2);
    int nearTies = 0;
    for (int i = 0; i < kSamples; ++i) {
        const double value = RandomDouble(random);
        const std::string text = FloatToText(value, '.');
        ASSERT_LE(text.size(), 22U);

        char exact[64]; // d.ddd...e+X, exact to 41 digits
        std::snprintf(exact, sizeof exact, "%.40e", std::fabs(value));
        const std::string beyond15(exact + 16, 3);
        if (beyond15 != "499" && beyond15 != "500")
            ASSERT_EQ(text, CLibraryText(value)) << exact;
        else
            ++nearTies;

        const int exponent = std::atoi(std::strchr(exact, 'e') + 1);
        const long double unit = std::pow(10.0L, exponent - 14);
        const long double error = std::fabs(std::strtold(text.c_str(), nullptr) - value);
        ASSERT_LE(error, unit * 0.501L) << exact << " written " << text;
    }
    EXPECT_GT(nearTies, 0);
}

std::string SignificantDigits(const std::string& text) {
    std::string digits;
    for (const char c : text.substr(0, text.find('E')))
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0'))
            digits += c;
    return digits.substr(0, digits.find_last_not_of('0') + 1);
}

// Binary64 holds every 15-digit decimal of its normal range apart, so a
// 15-digit text read and written again gives the same digits. Read back, the
// new text (with another split of integer and power) lands on the same value
// or, where the power of ten is inexact, on a neighbour.
TEST(FloatTextProperty, FifteenDigitDecimalsSurviveReadingAndWriting) {
    std::mt19937_64 random(3);
    for (int i = 0; i < kSamples; ++i) {
        const std::string digits = static_cast<char>('1' + random() % 9) + RandomDigits(random, 14);
        const std::string text = digits + "E" + std::to_string(RandomInt(random, -321, 293));
        const double value = TextToFloat(text, ',');
        const std::string written = FloatToText(value, ',');
        ASSERT_EQ(SignificantDigits(written), SignificantDigits(digits)) << text;
        const double back = TextToFloat(written, ',');
        ASSERT_LE(std::fabs(back - value), std::nextafter(value, INFINITY) - value)
            << text << " written " << written;
    }
}

} // namespace
