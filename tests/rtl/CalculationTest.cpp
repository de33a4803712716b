// The run time as the mixture calculation uses it: two texts read, one
// division or multiplication, at most one unit step, each result stored to
// binary64, and the result written back.

#include "WithSeparator.h"

#include "rtl/Exception.h"
#include "rtl/ExtendedMath.h"
#include "rtl/FloatText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using rtl::Divide;
using rtl::Multiply;
using rtl::StoreDouble;

// Selects the arithmetic in Calculate: Petrol divides the amount by the ratio, Oil multiplies the
// amount by it.
enum class Known { Petrol, Oil };
// Same applies no unit step; the other two scale the result by 1000 one way or the other.
enum class Units { Same, LitresToMillilitres, MillilitresToLitres };

// Parses both texts with the given separator, does one division or multiplication, applies at most
// one unit step, and formats the result with the same separator. For example, ratio "50", amount
// "5", Petrol and LitresToMillilitres give 5 / 50 = 0.1, then 0.1 * 1000 = 100, written "100". Any
// rtl::Exception from parsing or arithmetic reaches the caller.
std::string Calculate(const std::string& ratio, const std::string& amount, Known known, Units units,
                      char separator) {
    const double n = rtl::TextToFloat(ratio, separator);
    const double a = rtl::TextToFloat(amount, separator);
    // Each step goes through StoreDouble, so the rounding to binary64 happens after every
    // operation and not once at the end.
    double r = known == Known::Petrol ? StoreDouble(Divide(a, n)) : StoreDouble(Multiply(a, n));
    if (units == Units::LitresToMillilitres)
        r = StoreDouble(Multiply(r, 1000));
    if (units == Units::MillilitresToLitres)
        r = StoreDouble(Divide(r, 1000));
    return rtl::FloatToText(r, separator);
}

struct CalculationCase {
    const char* ratio;
    const char* amount;
    Known known;
    Units units;
    // Written with a comma; the test swaps it through WithSeparator when it runs with a point.
    const char* result; // with ","
};

// "," alone parses as zero, like "0", so Oil gives 5 * 0 = 0. Results show at most 15 significant
// digits, as 1 / 33 gives "0,0303030303030303".
const CalculationCase kResults[] = {
    {"50", "5", Known::Petrol, Units::Same, "0,1"},
    {"50", "5", Known::Petrol, Units::LitresToMillilitres, "100"},
    {"40", "1", Known::Petrol, Units::LitresToMillilitres, "25"},
    {"33", "1", Known::Petrol, Units::Same, "0,0303030303030303"},
    {"33", "1", Known::Petrol, Units::LitresToMillilitres, "30,3030303030303"},
    {"7", "1", Known::Petrol, Units::Same, "0,142857142857143"},
    {"25", "100", Known::Oil, Units::Same, "2500"},
    {"25", "100", Known::Oil, Units::MillilitresToLitres, "2,5"},
    {"12,5", "10", Known::Petrol, Units::Same, "0,8"},
    {"0", "5", Known::Oil, Units::Same, "0"},
    {",", "5", Known::Oil, Units::Same, "0"},
    // Each step is stored to binary64, so the subnormal loses digits.
    {"1E308", "1", Known::Petrol, Units::MillilitresToLitres, "9,99999999999948E-312"},
    {"1E300", "1E-300", Known::Oil, Units::Same, "1"},
};

TEST(Calculation, ResultTextsWithEitherSeparator) {
    // Only the ratio and the result are converted, because no amount text here holds a separator.
    for (const char separator : {',', '.'}) {
        for (const auto& c : kResults) {
            const std::string ratio = WithSeparator(c.ratio, separator);
            SCOPED_TRACE(ratio + " : " + c.amount);
            EXPECT_EQ(Calculate(ratio, c.amount, c.known, c.units, separator),
                      WithSeparator(c.result, separator));
        }
    }
}

struct FailureCase {
    const char* ratio;
    // A std::string, unlike the ratio, so that one case can hold 400 nines.
    std::string amount;
    Known known;
    Units units;
    const char* className;
    std::string message;
};

// Petrol divides by the ratio, so a zero ratio gives EZeroDivide and 0 / 0 gives EInvalidOp. 1E300
// / 1E-300 and 1E300 * 1E300 exceed binary64. 1E306 * 100 = 1E308 still fits, and only the unit
// step's * 1000 overflows.
const FailureCase kFailures[] = {
    {"0", "5", Known::Petrol, Units::Same, "EZeroDivide", "Floating point division by zero"},
    {",", "5", Known::Petrol, Units::Same, "EZeroDivide", "Floating point division by zero"},
    {"0", "0", Known::Petrol, Units::Same, "EInvalidOp", "Invalid floating point operation"},
    {"abc", "5", Known::Petrol, Units::Same, "EConvertError",
     "'abc' is not a valid floating point value"},
    {"1 2", "5", Known::Petrol, Units::Same, "EConvertError",
     "'1 2' is not a valid floating point value"},
    {"50", std::string(400, '9'), Known::Petrol, Units::Same, "EOverflow",
     "Floating point overflow"},
    {"1E-300", "1E300", Known::Petrol, Units::Same, "EOverflow", "Floating point overflow"},
    {"1E300", "1E300", Known::Oil, Units::Same, "EOverflow", "Floating point overflow"},
    {"100", "1E306", Known::Oil, Units::LitresToMillilitres, "EOverflow",
     "Floating point overflow"},
};

TEST(Calculation, ErrorsOfTheRunTime) {
    for (const auto& c : kFailures) {
        // The amount is cut to 10 characters so that the 400-digit case keeps the trace readable.
        SCOPED_TRACE(std::string(c.ratio) + " : " + c.amount.substr(0, 10));
        try {
            Calculate(c.ratio, c.amount, c.known, c.units, ',');
            // Reached only when Calculate returns instead of throwing.
            ADD_FAILURE() << "no error";
        } catch (const rtl::Exception& e) {
            EXPECT_STREQ(e.ClassName(), c.className);
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

} // namespace
