#pragma once

// The process-wide decimal separator of the regional settings ("." until
// set). The toolkit layer sets it at start-up and whenever the system
// announces a change; both conversions below use it.

#include <string>
#include <string_view>

namespace rtl {

char DecimalSeparator() noexcept;
void SetDecimalSeparator(char separator) noexcept;

double StrToFloat(std::string_view text);
std::string FloatToStr(double value);

} // namespace rtl
