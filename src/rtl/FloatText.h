#pragma once

// Text <-> binary64 conversions with an explicit decimal separator. Pure
// functions: no locale, no allocation except the error message.

#include <string>
#include <string_view>

namespace rtl {

// Accepts: spaces (code 32), one optional sign, digits, optionally the
// separator and digits, optionally E/e with optional sign and digits, spaces.
//   TextToFloat("12,5", ',') == 12.5     TextToFloat(",", ',') == 0.0
//   TextToFloat("1E400", ',')  throws EOverflow ("Floating point overflow")
//   TextToFloat("1 2", ',')    throws EConvertError ("'1 2' is not a valid
//                                                     floating point value")
double TextToFloat(std::string_view text, char decimalSeparator);

// General format, 15 significant digits:
//   FloatToText(0.1, ',') == "0,1"    FloatToText(1e15, ',') == "1E15"
//   FloatToText(1.0 / 3, '.') == "0.333333333333333"
std::string FloatToText(double value, char decimalSeparator);

} // namespace rtl
