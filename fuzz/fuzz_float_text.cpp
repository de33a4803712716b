// TextToFloat on any bytes with either separator, then FloatToText of the
// value and reading that back. Only EConvertError and EOverflow may leave
// TextToFloat; anything else, or a text that does not read back within its
// 15-digit rounding, aborts.

#include "rtl/Exception.h"
#include "rtl/FloatText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "fuzz_float_text: %s: '%s'\n", what, text.c_str());
    std::abort();
}

// Half a unit of the value's 15th digit, a little for the 18-digit step, and
// two units in the last place for reading the text back.
bool WithinFifteenDigits(double back, double value) {
    const long double magnitude = std::fabs(static_cast<long double>(value));
    const long double unit = std::pow(10.0L, std::floor(std::log10(magnitude)) - 14);
    const long double ulp = std::nextafter(std::fabs(value), INFINITY) - std::fabs(value);
    return std::fabs(static_cast<long double>(back) - value) <= unit * 0.5005L + 2 * ulp;
}

void CheckWritingAndReading(double value, char separator) {
    const std::string text = rtl::FloatToText(value, separator);
    if (text.empty() || text.size() > 22)
        Fail("written text has a bad length", text);
    double back = 0;
    try {
        back = rtl::TextToFloat(text, separator);
    } catch (const rtl::EOverflow&) {
        // Only the largest values round up to a 15-digit text beyond DBL_MAX.
        if (std::fabs(value) < 1.797693134862315e308)
            Fail("written text overflows", text);
        return;
    } catch (const rtl::Exception&) {
        Fail("written text does not read back", text);
    }
    if (!WithinFifteenDigits(back, value))
        Fail("written text reads back elsewhere", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char separator : {',', '.'}) {
        double value = 0;
        try {
            value = rtl::TextToFloat(text, separator);
        } catch (const rtl::EConvertError& e) {
            if (e.Message() != "'" + std::string(text) + "' is not a valid floating point value")
                Fail("conversion error does not quote the text", std::string(text));
            continue;
        } catch (const rtl::EOverflow&) {
            continue;
        }
        if (!std::isfinite(value))
            Fail("value is not finite", std::string(text));
        CheckWritingAndReading(value, separator);
    }
    return 0;
}
