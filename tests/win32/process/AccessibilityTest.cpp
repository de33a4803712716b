// Every control of both forms as the system's accessibility API reads it out
// of process (AccessibleObjectFromWindow): its name, role and state. Where
// Wine's oleacc has no proxy for a native control class, the case says so and
// is skipped for that part; the program's own windows answer for themselves.

#include "FormRows.h"
#include "FormWindows.h"
#include "Input.h"
#include "RunningProgram.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <oleacc.h>
#include <set>

namespace {

struct ComScope {
    ComScope() { CoInitialize(nullptr); }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    ~ComScope() { CoUninitialize(); }
};

struct Releaser {
    void operator()(IUnknown* object) const noexcept { object->Release(); }
};

struct AccessibleReading {
    HRESULT result = E_FAIL;
    std::optional<std::string> name;
    LONG role = 0;
    LONG state = 0;
};

AccessibleReading Read(HWND window) {
    AccessibleReading reading;
    IAccessible* raw = nullptr;
    reading.result =
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&raw));
    if (FAILED(reading.result) || raw == nullptr) {
        return reading;
    }
    const std::unique_ptr<IAccessible, Releaser> object(raw);
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    if (object->get_accName(self, &name) == S_OK && name != nullptr) {
        reading.name = Utf8(std::wstring_view(name, SysStringLen(name)));
    }
    SysFreeString(name);
    VARIANT role{};
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) {
        reading.role = role.lVal;
    }
    VARIANT state{};
    if (SUCCEEDED(object->get_accState(self, &state)) && state.vt == VT_I4) {
        reading.state = state.lVal;
    }
    return reading;
}

bool UnderWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

bool NativeClass(const wchar_t* className) {
    return std::wstring_view(className) == L"Button" || std::wstring_view(className) == L"Static" ||
           std::wstring_view(className) == L"Edit";
}

// What Wine's proxies do not tell, class by class, for the skip message.
using WineGaps = std::set<std::string>;

// What every system reads the same: the names the controls' texts give, the
// hidden and disabled states, and the roles of the program's own windows.
void ExpectNamesStatesAndOwnRoles(const ControlRow& row, HWND window) {
    SCOPED_TRACE(row.name);
    const AccessibleReading reading = Read(window);
    ASSERT_EQ(reading.result, S_OK) << "no accessible object";
    if (std::wstring_view(row.className) != L"Edit") {
        const std::string text = row.text != nullptr ? row.text : TextOf(window);
        EXPECT_EQ(reading.name.value_or(""), text) << "name";
    }
    if (!NativeClass(row.className)) {
        EXPECT_EQ(reading.role, row.role) << "role";
    }
    EXPECT_EQ((reading.state & STATE_SYSTEM_INVISIBLE) == 0, (row.state & kShown) != 0)
        << "shown, state " << reading.state;
    EXPECT_EQ((reading.state & STATE_SYSTEM_UNAVAILABLE) == 0, (row.state & kEnabled) != 0)
        << "enabled, state " << reading.state;
}

// What the system's proxies for its own control classes tell: their roles,
// an edit's name (the label before it), a radio button's check.
void ExpectWhatTheProxiesTell(const ControlRow& row, HWND window, WineGaps& gaps) {
    if (!NativeClass(row.className)) {
        return;
    }
    SCOPED_TRACE(row.name);
    const AccessibleReading reading = Read(window);
    ASSERT_EQ(reading.result, S_OK) << "no accessible object";
    const bool wine = UnderWine();
    const std::string kind = Utf8(row.className);
    if (std::wstring_view(row.className) == L"Edit") {
        if (wine && !reading.name) {
            gaps.insert("an Edit has no name (Windows names it after the label before it)");
        } else {
            EXPECT_TRUE(reading.name.has_value()) << "no name";
        }
    }
    if (wine && reading.role == ROLE_SYSTEM_CLIENT && row.role != ROLE_SYSTEM_CLIENT) {
        gaps.insert("a " + kind + " has the role of a plain client window (" +
                    std::to_string(ROLE_SYSTEM_CLIENT) + ")");
    } else {
        EXPECT_EQ(reading.role, row.role) << "role";
    }
    const bool checked = (reading.state & STATE_SYSTEM_CHECKED) != 0;
    if (wine && (row.state & kChecked) != 0 && !checked) {
        gaps.insert("a checked radio Button has no checked state");
    } else {
        EXPECT_EQ(checked, (row.state & kChecked) != 0) << "checked, state " << reading.state;
    }
}

// Both forms, the About dialog opened with Alt+O, each control checked.
void ForEveryControl(const std::function<void(const ControlRow&, HWND)>& check) {
    RunningProgram program;
    HWND main = program.MainWindow();
    ASSERT_NE(main, nullptr);
    {
        SCOPED_TRACE(MixtureWindow().title);
        const FoundControls found = FindControls(main, MixtureWindow());
        EXPECT_EQ(found.problems, "");
        for (size_t i = 0; i < found.windows.size(); ++i) {
            if (found.windows[i] != nullptr) {
                check(MixtureWindow().controls[i], found.windows[i]);
            }
        }
    }
    ASSERT_TRUE(BringToFront(main));
    PressKey('O', kAlt);
    HWND about = program.WaitForWindow(L"PaliwexForm", AboutDialog().title);
    ASSERT_NE(about, nullptr) << "no About dialog";
    SCOPED_TRACE(AboutDialog().title);
    const FoundControls found = FindControls(about, AboutDialog());
    EXPECT_EQ(found.problems, "");
    for (size_t i = 0; i < found.windows.size(); ++i) {
        if (found.windows[i] != nullptr) {
            check(AboutDialog().controls[i], found.windows[i]);
        }
    }
}

TEST(Accessibility, EveryControlHasItsNameAndStateAndTheProgramsOwnWindowsTheirRoles) {
    const ComScope com;
    ForEveryControl(ExpectNamesStatesAndOwnRoles);
}

TEST(Accessibility, TheSystemsProxiesGiveTheNativeControlsTheirRolesAndChecks) {
    const ComScope com;
    WineGaps gaps;
    ForEveryControl(
        [&](const ControlRow& row, HWND window) { ExpectWhatTheProxiesTell(row, window, gaps); });
    if (!gaps.empty()) {
        std::string message = "Wine 8's oleacc does not tell: ";
        for (const std::string& gap : gaps) {
            message += gap + "; ";
        }
        GTEST_SKIP() << message << "what it does tell was checked";
    }
}

} // namespace
