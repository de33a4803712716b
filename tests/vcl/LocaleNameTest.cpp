// What the program makes of the regional settings the platform gives: a
// separator only when it is one ASCII character, and "." for the C locale
// however the environment names it.

#include "vcl/RegionalSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(RegionalSettings, UsableSeparator) {
    const struct {
        std::string_view given;
        char used;
    } cases[] = {
        {",", ','},        {".", '.'},
        {"'", '\''},       {"", '.'},
        {"ab", '.'},       {"\u066B", '.'}, // the Arabic decimal separator: not ASCII
        {"\xC2\xB7", '.'}, {std::string_view("\0", 1), '.'},
        {"\xB7", '.'}, // one byte, but not an ASCII character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vcl::UsableDecimalSeparator(c.given), c.used) << c.given;
    }
}

TEST(RegionalSettings, NamesOfTheCLocale) {
    const struct {
        const char* name;
        bool c;
    } cases[] = {
        {"C", true},      {"C.UTF-8", true}, {"POSIX", true},  {"", true},
        {"pl_PL", false}, {"CA", false},     {"ca_ES", false}, {"en_US.UTF-8", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vcl::NamesCLocale(c.name), c.c) << c.name;
    }
}

} // namespace
