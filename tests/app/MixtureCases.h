#pragma once

// The calculation's cases, written with "," as the separator: the inputs as
// the window offers them, and the result with its word or the error. The
// calculation's own test and the window's test both go through them.

#include <algorithm>
#include <string>

namespace mixture_cases {

enum Known { Petrol, Oil };
enum Unit { Litres, Millilitres };

struct Case {
    std::string ratio;
    std::string amount;
    Known known;
    Unit in;
    Unit out;
    std::string result; // empty: the calculation fails with `error`
    std::string word;
    std::string errorClass;
    std::string error; // as the box shows it
};

inline const std::string k400Digits = "1" + std::string(399, '0');
inline const std::string k1E308 = "1" + std::string(308, '0');

// Written with "," as the separator.
inline const Case kCases[] = {
    {"50", "5", Petrol, Litres, Litres, "0,1", "oleju.", "", ""},
    {"50", "5", Petrol, Litres, Millilitres, "100", "oleju.", "", ""},
    {"50", "5", Petrol, Millilitres, Millilitres, "0,1", "oleju.", "", ""},
    {"50", "500", Petrol, Millilitres, Litres, "0,01", "oleju.", "", ""},
    {"40", "1", Petrol, Litres, Millilitres, "25", "oleju.", "", ""},
    {"33", "1", Petrol, Litres, Litres, "0,0303030303030303", "oleju.", "", ""},
    {"33", "1", Petrol, Litres, Millilitres, "30,3030303030303", "oleju.", "", ""},
    {"7", "1", Petrol, Litres, Litres, "0,142857142857143", "oleju.", "", ""},
    {"30", "1", Petrol, Litres, Litres, "0,0333333333333333", "oleju.", "", ""},
    {"60", "5", Petrol, Litres, Millilitres, "83,3333333333333", "oleju.", "", ""},
    {"1000", "1234567890123", Oil, Litres, Litres, "1,234567890123E15", "benzyny.", "", ""},
    {"3", "1", Petrol, Litres, Litres, "0,333333333333333", "oleju.", "", ""},
    {"25", "100", Oil, Millilitres, Millilitres, "2500", "benzyny.", "", ""},
    {"25", "100", Oil, Millilitres, Litres, "2,5", "benzyny.", "", ""},
    {"12,5", "10", Petrol, Litres, Litres, "0,8", "oleju.", "", ""},
    {"0", "5", Oil, Litres, Litres, "0", "benzyny.", "", ""},
    {",", "5", Oil, Litres, Litres, "0", "benzyny.", "", ""},
    {"1E308", "1", Petrol, Millilitres, Litres, "9,99999999999948E-312", "oleju.", "", ""},
    {"0", "5", Petrol, Litres, Litres, "", "", "EZeroDivide", "Floating point division by zero."},
    {",", "5", Petrol, Litres, Litres, "", "", "EZeroDivide", "Floating point division by zero."},
    {"0", "0", Petrol, Litres, Litres, "", "", "EInvalidOp", "Invalid floating point operation."},
    {"abc", "5", Petrol, Litres, Litres, "", "", "EConvertError",
     "'abc' is not a valid floating point value."},
    {"1 2", "5", Petrol, Litres, Litres, "", "", "EConvertError",
     "'1 2' is not a valid floating point value."},
    {"50", k400Digits, Petrol, Litres, Litres, "", "", "EOverflow", "Floating point overflow."},
    {"1E400", "5", Petrol, Litres, Litres, "", "", "EOverflow", "Floating point overflow."},
    {"1E-10", k1E308, Petrol, Litres, Litres, "", "", "EOverflow", "Floating point overflow."},
    {"1E300", k1E308, Oil, Litres, Litres, "", "", "EOverflow", "Floating point overflow."},
    // The unit step overflows after the word is known; both outputs stay.
    {"1", k1E308, Petrol, Litres, Millilitres, "", "", "EOverflow", "Floating point overflow."},
};

inline std::string WithSeparator(std::string text, char separator) {
    std::replace(text.begin(), text.end(), ',', separator);
    return text;
}

} // namespace mixture_cases
