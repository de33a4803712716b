#include "rtl/DecimalSeparator.h"

#include "rtl/FloatText.h"

namespace rtl {

namespace {

// Written by the toolkit on the GUI thread, read by the conversions on the
// same thread.
char& CurrentSeparator() noexcept {
    static char separator = '.';
    return separator;
}

} // namespace

char DecimalSeparator() noexcept {
    return CurrentSeparator();
}

void SetDecimalSeparator(char separator) noexcept {
    CurrentSeparator() = separator;
}

double StrToFloat(std::string_view text) {
    return TextToFloat(text, DecimalSeparator());
}

std::string FloatToStr(double value) {
    return FloatToText(value, DecimalSeparator());
}

} // namespace rtl
