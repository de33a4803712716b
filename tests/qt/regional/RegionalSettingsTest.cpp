// The decimal separator comes from the numeric locale of the environment and
// is read again when the system announces a change.

#include "vcl/RegionalSettings.h"

#include "rtl/DecimalSeparator.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Each test changes the process environment and the global decimal separator, so TearDown unsets
// LC_ALL, LC_NUMERIC and LANG and puts '.' back before the next test starts.
class Environment : public testing::Test {
protected:
    void TearDown() override {
        for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
            unsetenv(variable);
        }
        rtl::SetDecimalSeparator('.');
    }
    // A null value unsets the variable and an empty string sets it to empty, which lets the cases
    // tell an unset variable apart from an empty one.
    static void Set(const char* lcAll, const char* lcNumeric, const char* lang) {
        const auto put = [](const char* variable, const char* value) {
            value != nullptr ? setenv(variable, value, 1) : unsetenv(variable);
        };
        put("LC_ALL", lcAll);
        put("LC_NUMERIC", lcNumeric);
        put("LANG", lang);
    }
};

// Trace the second case: LC_ALL is empty and skipped, so LC_NUMERIC pl_PL.UTF-8 wins over LANG and
// gives ','. In the sixth, LC_ALL "C" is not empty and wins, so the result is '.' although both
// later variables name pl_PL.
TEST_F(Environment, FirstNonEmptyOfLcAllLcNumericLang) {
    const struct {
        const char* lcAll;
        const char* lcNumeric;
        const char* lang;
        char separator;
    } cases[] = {
        {"pl_PL.UTF-8", "en_US.UTF-8", "en_US.UTF-8", ','},
        {"", "pl_PL.UTF-8", "en_US.UTF-8", ','},
        {nullptr, "en_US.UTF-8", "pl_PL.UTF-8", '.'},
        {nullptr, "", "pl_PL.UTF-8", ','},
        {nullptr, nullptr, nullptr, '.'},
        {"C", "pl_PL.UTF-8", "pl_PL.UTF-8", '.'},
        // Qt's locale tables name the separator, generated on the system or not.
        {nullptr, nullptr, "pl_PL", ','},
        {nullptr, nullptr, "de_DE@euro", ','},
        {nullptr, nullptr, "fr_FR.ISO-8859-1", ','},
        {nullptr, nullptr, "en_GB", '.'},
        {nullptr, nullptr, "C.UTF-8", '.'},
        {nullptr, nullptr, "POSIX", '.'},
        {nullptr, nullptr, "", '.'},
        {nullptr, nullptr, "xx_QQ", '.'},       // no such locale
        {nullptr, nullptr, "ar_EG.UTF-8", '.'}, // not ASCII
    };
    // Set writes all three variables on every case, so no value from the previous case reaches the
    // next read.
    for (const auto& c : cases) {
        Set(c.lcAll, c.lcNumeric, c.lang);
        vcl::ReadRegionalSettings();
        // The failure message lists the three values, with '-' for unset, so it shows which case
        // failed.
        EXPECT_EQ(rtl::DecimalSeparator(), c.separator)
            << (c.lcAll ? c.lcAll : "-") << " / " << (c.lcNumeric ? c.lcNumeric : "-") << " / "
            << (c.lang ? c.lang : "-");
    }
}

TEST_F(Environment, ReadAgainWhenTheSystemAnnouncesAChange) {
    Set(nullptr, nullptr, "en_US.UTF-8");
    vcl::ReadRegionalSettings();
    ASSERT_EQ(rtl::DecimalSeparator(), '.');
    Set(nullptr, "pl_PL.UTF-8", "en_US.UTF-8");
    // ReadRegionalSettings is not called again here. The ',' can only come from the LocaleChange
    // event sent to the application object, which makes the settings be read anew.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(rtl::DecimalSeparator(), ',');
}

} // namespace
