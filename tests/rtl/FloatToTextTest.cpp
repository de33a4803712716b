#include "WithSeparator.h"

#include "rtl/FloatText.h"

#include <cfloat>
#include <gtest/gtest.h>
#include <string>

namespace {

using rtl::FloatToText;

// Written with "," as the separator; each case runs again with ".".
struct TextCase {
    double value;
    const char* text;
};

const TextCase kTexts[] = {
    {0.1, "0,1"},
    {12.5, "12,5"},
    {1.0 / 3, "0,333333333333333"},
    {2.0 / 3, "0,666666666666667"},
    {1.0 / 33, "0,0303030303030303"},
    {50000, "50000"},
    {999999999999999, "999999999999999"},
    {1e15, "1E15"},
    {1234567890123456, "1,23456789012346E15"},
    {0.0001, "0,0001"},
    {0.00001, "1E-5"},
    {1.2345e-5, "1,2345E-5"},
    {1.7976931348623157e308, "1,79769313486232E308"},
    // Zero of either sign.
    {0.0, "0"},
    {-0.0, "0"},
    {-12.5, "-12,5"},
    {1, "1"},
    {100, "100"},
    {0.5, "0,5"},
    {0.001234, "0,001234"},
    {123456789012345, "123456789012345"},
    {-999999999999999, "-999999999999999"},
    {1e21, "1E21"},
    {1e100, "1E100"},
    {1e-100, "1E-100"},
    {-1.5e-7, "-1,5E-7"},
    {123456789012345678.0, "1,23456789012346E17"},
    // The 16th digit alone decides, and a tie goes away from zero, not to even.
    {100000000000000.5, "100000000000001"},
    {1000000000000025, "1,00000000000003E15"},
    {-1000000000000025, "-1,00000000000003E15"},
    {1000000000000004, "1E15"},
    // Rounding up carries into a new leading digit and may change the form.
    {999999999999999.5, "1E15"},
    {9.999999999999999e-5, "0,0001"},
    {99999.99999999999, "100000"},
    // The bounds of the fixed form.
    {999999999999999.4, "999999999999999"},
    {0.00012, "0,00012"},
    {0.000099, "9,9E-5"},
    // First to 18 digits: 1.408259470991304995735 becomes ...305000, so the 16th
    // digit is 5 and rounds up although the exact value is below the tie.
    {0x1.6883b154309e5p+0, "1,40825947099131"},
    // The same where the binary exponent alone would guess one digit too few:
    // 14.9250677841829499926 rounds at its 18th digit, not its 19th.
    {0x1.dd9a27c0f4c44p+3, "14,925067784183"},
    // Subnormals, down to the smallest.
    {9.9999999999994754e-312, "9,99999999999948E-312"},
    {DBL_MIN, "2,2250738585072E-308"},
    {DBL_TRUE_MIN, "4,94065645841247E-324"},
    {-DBL_TRUE_MIN, "-4,94065645841247E-324"},
    // The longest text: 22 characters.
    {-1.23456789012345e-100, "-1,23456789012345E-100"},
};

TEST(FloatToText, GeneralFormatWith15SignificantDigits) {
    for (const char separator : {',', '.'}) {
        for (const auto& c : kTexts) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(FloatToText(c.value, separator), WithSeparator(c.text, separator));
        }
    }
}

} // namespace
