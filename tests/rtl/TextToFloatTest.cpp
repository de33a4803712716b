#include "WithSeparator.h"

#include "rtl/Exception.h"
#include "rtl/FloatText.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using rtl::TextToFloat;

constexpr char kSeparators[] = {',', '.'};

struct ValueCase {
    std::string text;
    double value;
};

const ValueCase kAccepted[] = {
    {"50", 50},
    {"12,5", 12.5},
    {"12,50", 12.5},
    {"0,1", 0.1},
    {"0,0303030303030303", 0.0303030303030303},
    {"007", 7},
    {"7,", 7},
    {",5", 0.5},
    {"+7", 7},
    {"-7", -7},
    {"   7", 7},
    {"7   ", 7},
    {"  -1,5e+2  ", -150},
    {"0", 0},
    {"-0", -0.0},
    // The separator alone, with or without a sign or an exponent, means 0.
    {",", 0},
    {"-,", -0.0},
    {"+,", 0},
    {",E5", 0},
    {" -,e-7 ", -0.0},
    // An exponent's sign and digits may be missing.
    {"1E3", 1000},
    {"1e3", 1000},
    {"1E+3", 1000},
    {"25E-2", 0.25},
    {"1E", 1},
    {"1E+", 1},
    {"1e-", 1},
    {"1E0000000000000002", 100}, // leading zeros keep the magnitude below 500
    // 2^53 + 1 is exact in 64 bits; storing ties to even.
    {"9007199254740993", 9007199254740992.0},
    {"123456789012345678901234567890", 1.2345678901234568e29},
    {"1,7976931348623157E308", DBL_MAX},
    {"1,7976931348623158E308", DBL_MAX}, // below half-way to 2^1024
    {"2,2250738585072014E-308", DBL_MIN},
    {"1E-310", 1e-310}, // subnormal results arrive silently
    {"4,9406564584124654E-324", DBL_TRUE_MIN},
    {"3E-324", DBL_TRUE_MIN},
    {"2E-324", 0},
    {"1E-400", 0},
    {"-1E-400", -0.0},
    {"1E-4999", 0},
    {"0E4999", 0},
};

TEST(TextToFloat, AcceptedTextsWithEitherSeparator) {
    for (const char separator : kSeparators) {
        for (const auto& c : kAccepted) {
            const std::string text = WithSeparator(c.text, separator);
            SCOPED_TRACE(text);
            const double value = TextToFloat(text, separator);
            EXPECT_EQ(value, c.value);
            EXPECT_EQ(std::signbit(value), std::signbit(c.value));
        }
    }
}

void ExpectInvalid(const std::string& text, char separator) {
    SCOPED_TRACE(text);
    try {
        TextToFloat(text, separator);
        ADD_FAILURE() << "accepted";
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
    }
}

const std::string kRejected[] = {
    "",
    " ",
    "+",
    "-",
    "  -  ",
    "E5",
    "e",
    "+E1",
    "-e",
    "+-1",
    "--1",
    "1-",
    "1 2",
    "1 ,5",
    "1, 5",
    "1E 5",
    "- 1",
    "\t1",
    "1\t",
    "1\n",
    "\xC2\xA0"
    "1", // a no-break space is not a space
    "1,2,3",
    ",,",
    "1E5,5",
    "1E5E5",
    "1EE5",
    "1E+-5",
    "abc",
    "1a",
    "0x10",
    "inf",
    "nan",
    "1_000",
    "1'000",
    std::string("1\0", 2),
    "\xEF\xBC\x91", // a full-width digit
    // The exponent's digits are read while below 500; another one is invalid.
    "1E5000",
    "1E-5000",
    "1E+00005000",
    "0E5000",
    // Beyond the extended range (about 1.19e4932) the text is invalid.
    "1E4999",
    "1E4933",
    "1,1898E4932",
    "-1,1898E4932",
    "2" + std::string(4932, '0'),
    // The integer of all digits alone is past the range, whatever the scale.
    "0," + std::string(4933, '9'),
};

TEST(TextToFloat, InvalidTextsQuoteThemselvesWhole) {
    for (const char separator : kSeparators)
        for (const auto& text : kRejected)
            ExpectInvalid(WithSeparator(text, separator), separator);
}

TEST(TextToFloat, OnlyTheCurrentSeparatorIsAccepted) {
    ExpectInvalid("12.5", ',');
    ExpectInvalid("12,5", '.');
    ExpectInvalid("1.000,5", ',');
    ExpectInvalid("1,000.5", '.');
    ExpectInvalid(".", ',');
}

const std::string kOverflowing[] = {
    "1E400",
    "-1E400",
    "1E999",
    "1E0500",
    "1,797693134862316E308",
    "1E4932",
    "1,1897E4932", // still inside the extended range: an error of storing, not of the text
    std::string(400, '9'),
    "1" + std::string(4932, '0'),
    std::string(4000, '9') + "E-3000",
};

TEST(TextToFloat, ValuesBeyondBinary64OverflowOnStoring) {
    for (const char separator : kSeparators) {
        for (const auto& c : kOverflowing) {
            const std::string text = WithSeparator(c, separator);
            SCOPED_TRACE(text);
            EXPECT_THROW(TextToFloat(text, separator), rtl::EOverflow);
        }
    }
}

TEST(TextToFloat, ManyDigitsScaleBackIntoRange) {
    // 4932 digits make an integer near the top of the extended range; the
    // exponent brings it back. Neither step may fail or lose the value.
    const double value = TextToFloat("1" + std::string(4932, '0') + "E-4900", ',');
    EXPECT_NEAR(value, 1e32, 1e32 * 1e-15);
    EXPECT_EQ(TextToFloat("0," + std::string(4900, '0') + "25E4902", ','), 25);
}

} // namespace
