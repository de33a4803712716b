#include "rtl/Exception.h"
#include "rtl/FloatText.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using rtl::TextToFloat;

constexpr std::size_t kMegabyte = 1 << 20;

std::string Repeat(char c) {
    return std::string(kMegabyte, c);
}

struct LongCase {
    std::string text;
    double value;
};

// Megabyte texts that convert: the work must stay linear and exact.
TEST(LongText, MegabyteTextsThatConvert) {
    const LongCase cases[] = {
        {Repeat('0') + "5", 5},
        {Repeat(' ') + "-7,25" + Repeat(' '), -7.25},
        {"0," + Repeat('0') + "1", 0}, // far below the range: 0
        {"," + Repeat('0'), 0},        // the integer is 0 however long
        {Repeat('0') + "," + Repeat('0') + "E499", 0},
        {Repeat('0') + "12345,5", 12345.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(TextToFloat(c.text, ','), c.value);
    }
}

void ExpectInvalidWhole(const std::string& text) {
    try {
        TextToFloat(text, ',');
        ADD_FAILURE() << "accepted";
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
    }
}

TEST(LongText, MegabyteTextsThatFail) {
    ExpectInvalidWhole(Repeat('9'));        // the integer leaves the extended range
    ExpectInvalidWhole("1," + Repeat('0')); // so does 1 followed by a million zeros
    ExpectInvalidWhole(Repeat('1') + "x");  // the garbage comes last
    ExpectInvalidWhole(Repeat(' ') + "1 " + Repeat(' ') + "2");

    std::mt19937 random(20240611);
    std::string garbage(kMegabyte, '\0');
    for (char& c : garbage)
        c = static_cast<char>(random());
    garbage[0] = 'x';
    ExpectInvalidWhole(garbage);
}

} // namespace
