#pragma once

// Text <-> binary64 conversions with an explicit decimal separator. Pure
// functions: no locale, no allocation except the error message and the
// returned text; time linear in the text's length. Both compute in the
// extended format of rtl/Extended.h: the same results on every processor.

#include <string>
#include <string_view>

namespace rtl {

// Accepts, in this order: spaces (code 32 only), one optional sign, digits,
// optionally the separator and digits, optionally E/e with an optional sign
// and digits, spaces. At least one digit or the separator must stand before
// the exponent; the exponent's digits are read while its magnitude is below
// 500 and one more digit makes the text invalid.
//   TextToFloat("12,5", ',') == 12.5     TextToFloat(" -,", ',') == -0.0
//   TextToFloat(",E5", ',') == 0.0       TextToFloat("1E-999", ',') == 0.0
// All digits are read as one integer (value * 10 + digit, 64-bit significand),
// scaled by 10^(exponent - fraction digits) in the same precision and stored
// to binary64.
//   TextToFloat("1E400", ',')  throws EOverflow ("Floating point overflow")
//   TextToFloat("1 2", ',')    throws EConvertError ("'1 2' is not a valid
//                                                     floating point value")
// Beyond the extended range (about 1.19e4932) the text is invalid too:
//   TextToFloat("1E4999", ',') and TextToFloat("1E5000", ',') throw EConvertError
double TextToFloat(std::string_view text, char decimalSeparator);

// General format, 15 significant digits: rounded first to 18 digits (ties to
// even), then to 15 by the 16th digit alone (5 or more rounds up, so ties go
// away from zero), trailing zeros dropped. Scientific form when the rounded
// magnitude is at least 1e15 or below 0.0001; "E", no "+", no leading zeros.
// Both zeros are "0". At most 22 characters.
//   FloatToText(0.1, ',') == "0,1"    FloatToText(1e15, ',') == "1E15"
//   FloatToText(1.0 / 3, '.') == "0.333333333333333"
//   FloatToText(100000000000000.5, ',') == "100000000000001"
//   FloatToText(-1.2345e-5, ',') == "-1,2345E-5"
std::string FloatToText(double value, char decimalSeparator);

} // namespace rtl
