// The decimal separator comes from the user's regional settings and is read
// again when the system announces a change of them. The settings are changed
// in this process, where every system (Wine too) sees the change at once.

#include "vcl/RegionalSettings.h"

#include "rtl/DecimalSeparator.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace {

// The user's separator set for a test, and the one before put back after it.
class UserSeparator : public testing::Test {
protected:
    void SetUp() override {
        wchar_t previous[8] = {};
        ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, previous, 8), 0);
        previous_ = previous;
    }
    void TearDown() override {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, previous_.c_str());
        vcl::ReadRegionalSettings();
    }
    // As the regional settings do: the new value, then the notice to every
    // top-level window.
    static void Change(const wchar_t* separator, const wchar_t* area = L"intl") {
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator));
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(area),
                            SMTO_ABORTIFHUNG, 5000, &ignored);
    }

    std::wstring previous_;
};

TEST_F(UserSeparator, ReadAgainWhenTheSystemAnnouncesAChange) {
    const struct {
        const wchar_t* setting;
        char separator;
    } cases[] = {
        {L",", ','},      {L".", '.'}, {L",", ','}, {L"ab", '.'}, // more than one character
        {L"\u066B", '.'}, // not ASCII (the Arabic decimal separator)
    };
    for (const auto& c : cases) {
        Change(c.setting);
        EXPECT_EQ(rtl::DecimalSeparator(), c.separator)
            << "setting of " << static_cast<unsigned>(c.setting[0]);
    }
}

TEST_F(UserSeparator, OtherAnnouncementsLeaveItAsItWas) {
    Change(L",");
    ASSERT_EQ(rtl::DecimalSeparator(), ',');
    Change(L".", L"Environment");
    EXPECT_EQ(rtl::DecimalSeparator(), ',');
}

} // namespace
