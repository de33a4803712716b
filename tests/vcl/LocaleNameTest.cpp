// The decimal separator of a locale named as the environment of a Linux
// program names it, on either backend's locale data; "." for a name the
// system does not know, or whose separator is not one ASCII character.

#include "vcl/RegionalSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(RegionalSettings, SeparatorOfALocaleName) {
    const struct {
        const char* locale;
        char separator;
    } cases[] = {
        {"pl_PL.UTF-8", ','}, {"pl_PL", ','},
        {"de_DE@euro", ','},  {"fr_FR.ISO-8859-1", ','},
        {"en_US.UTF-8", '.'}, {"en_GB", '.'},
        {"C", '.'},           {"C.UTF-8", '.'},
        {"POSIX", '.'},       {"", '.'},
        {"xx_QQ", '.'},       {"ar_EG.UTF-8", '.'}, // not ASCII
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vcl::DecimalSeparatorOf(c.locale), c.separator) << c.locale;
    }
}

} // namespace
