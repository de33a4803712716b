// The conversions against the x87 implementation the run time had (kept in
// reference/): the same value, text or error on random texts of every path
// of the grammar and on random doubles. PALIWEX_EXTENDED_CASES sets the
// number of each (a million by default).

#include "ExtendedCases.h"
#include "X87FloatText.h"

#include "rtl/Exception.h"
#include "rtl/FloatText.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// A value's bits, or the error's class and message.
template <class Convert> std::string Outcome(Convert convert) {
    try {
        const auto result = convert();
        if constexpr (std::is_same_v<decltype(result), const double>) {
            std::uint64_t bits;
            std::memcpy(&bits, &result, sizeof bits);
            return std::to_string(bits);
        } else {
            return result;
        }
    } catch (const rtl::Exception& e) {
        return std::string(e.ClassName()) + ": " + e.Message();
    }
}

class TextMaker {
public:
    explicit TextMaker(std::uint64_t seed) : random_(seed) {}

    // Spaces, a sign, digits, the separator and digits, an exponent, spaces,
    // each present or not, of lengths short and long; now and then a
    // character the grammar refuses, anywhere.
    std::string Next(char separator) {
        std::string text(Below(4) == 0 ? Below(3) : 0, ' ');
        if (Below(3) == 0)
            text += Below(2) != 0 ? '-' : '+';
        text += Digits();
        if (Below(2) == 0) {
            text += separator;
            text += Digits();
        }
        if (Below(3) == 0) {
            text += Below(2) != 0 ? 'E' : 'e';
            if (Below(2) == 0)
                text += Below(2) != 0 ? '-' : '+';
            // Mostly inside the binary64 range, now and then up to the limit of 500 and beyond.
            const std::uint64_t magnitude = Below(4) != 0 ? Below(330) : Below(6000);
            text += std::string(Below(8) == 0 ? Below(3) : 0, '0');
            if (Below(10) != 0)
                text += std::to_string(magnitude);
        }
        text += std::string(Below(4) == 0 ? Below(3) : 0, ' ');
        if (Below(20) == 0) {
            static constexpr char kStrays[] = {' ', '\t', '.', ',', '+', 'E', 'x', '0'};
            text.insert(text.begin() + static_cast<std::ptrdiff_t>(Below(text.size() + 1)),
                        kStrays[Below(std::size(kStrays))]);
        }
        return text;
    }

private:
    std::uint64_t Below(std::uint64_t bound) { return random_() % bound; }

    std::string Digits() {
        std::size_t count = 0;
        switch (Below(8)) {
        case 0:
            count = 0;
            break;
        case 1:
            count = 20 + Below(30); // beyond 64 bits: the extended accumulation
            break;
        case 2:
            count = Below(1000) == 0 ? 4000 + Below(2000) : 300 + Below(200); // beyond the range
            break;
        default:
            count = 1 + Below(19);
            break;
        }
        std::string digits;
        const bool zeros = Below(10) == 0;
        for (std::size_t i = 0; i < count; ++i)
            digits += zeros && i < count / 2 ? '0' : static_cast<char>('0' + Below(10));
        return digits;
    }

    std::mt19937_64 random_;
};

TEST(FloatTextX87, TextsReadAsTheX87ReadThem) {
    const long count = extended_cases::CaseCount();
    TextMaker maker(11);
    int mismatches = 0;
    for (long i = 0; i < count && mismatches < 10; ++i) {
        const char separator = i % 2 != 0 ? ',' : '.';
        const std::string text = maker.Next(separator);
        const std::string soft = Outcome([&] { return rtl::TextToFloat(text, separator); });
        const std::string x87 = Outcome([&] { return x87reference::TextToFloat(text, separator); });
        if (soft != x87) {
            ++mismatches;
            ADD_FAILURE() << '"' << text << "\": " << soft << ", the x87 " << x87;
        }
    }
}

// Any finite double: raw bits (subnormals among them), quotients of small
// integers, and neighbours of powers of ten and of their halves.
double RandomDouble(std::mt19937_64& random) {
    for (;;) {
        const std::uint64_t choice = random();
        double value = 0;
        if (choice % 3 == 0) {
            value = extended_cases::DoubleOf(random() >> (choice >> 8) % 12);
        } else if (choice % 3 == 1) {
            value = static_cast<double>(random() % 100000 + 1) /
                    static_cast<double>(random() % 100000 + 1);
        } else {
            const int exponent = static_cast<int>(random() % 640) - 323;
            const double half = (choice >> 8) % 2 != 0 ? 5 : 1;
            value = half * std::pow(10.0, exponent);
            for (std::uint64_t steps = (choice >> 16) % 4; steps != 0; --steps)
                value = std::nextafter(value, (choice >> 20) % 2 != 0 ? INFINITY : 0.0);
        }
        if (std::isfinite(value))
            return (choice >> 24) % 2 != 0 ? -value : value;
    }
}

TEST(FloatTextX87, DoublesWrittenAsTheX87WroteThem) {
    const long count = extended_cases::CaseCount();
    std::mt19937_64 random(12);
    int mismatches = 0;
    for (long i = 0; i < count && mismatches < 10; ++i) {
        const double value = RandomDouble(random);
        const char separator = i % 2 != 0 ? ',' : '.';
        const std::string soft = rtl::FloatToText(value, separator);
        const std::string x87 = x87reference::FloatToText(value, separator);
        if (soft != x87) {
            ++mismatches;
            ADD_FAILURE() << std::hexfloat << value << ": \"" << soft << "\", the x87 \"" << x87
                          << '"';
        }
    }
}

} // namespace
