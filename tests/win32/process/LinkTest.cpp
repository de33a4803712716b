// The About dialog's link clicked in the running program: the shell hands the
// address to the program registered for its scheme, here a recorder put in
// the browser's place for the test's duration.

#include "FormWindows.h"
#include "Input.h"
#include "RegistryOverride.h"
#include "RunningProgram.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// A file name for the recorder to write, removed when the test ends.
class RecordFile {
public:
    RecordFile() {
        wchar_t folder[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, folder);
        path_ = std::wstring(folder) + L"paliwex-link-" + std::to_wstring(GetCurrentProcessId()) +
                L".txt";
        DeleteFileW(path_.c_str());
    }
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile() { DeleteFileW(path_.c_str()); }

    const std::wstring& Path() const noexcept { return path_; }
    bool Exists() const { return GetFileAttributesW(path_.c_str()) != INVALID_FILE_ATTRIBUTES; }
    std::string Contents() const {
        std::ifstream in(std::filesystem::path(path_), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::wstring path_;
};

constexpr wchar_t kOpenCommand[] = L"Software\\Classes\\http\\shell\\open\\command";

TEST(Link, AClickHandsTheShellExactlyTheComposedAddressAndTheDialogStaysOpen) {
    const RecordFile record;
    const std::wstring recorder = WindowsPath(PALIWEX_LINK_RECORDER_EXE);
    const std::wstring command = L"\"" + recorder + L"\" \"" + record.Path() + L"\" \"%1\"";
    // The user's own handler, which Windows prefers; Wine 8 reads the
    // machine's alone (HKEY_CLASSES_ROOT does not take in the user's classes).
    const RegistryOverride userOpener(HKEY_CURRENT_USER, kOpenCommand, L"", command);
    const RegistryOverride machineOpener(HKEY_LOCAL_MACHINE, kOpenCommand, L"", command);

    RunningProgram program;
    HWND main = program.MainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(BringToFront(main));
    PressKey('O', kAlt);
    HWND about = program.WaitForWindow(L"PaliwexForm", AboutDialog().title);
    ASSERT_NE(about, nullptr) << "no About dialog";
    const FoundControls found = FindControls(about, AboutDialog());
    HWND link = nullptr;
    for (size_t i = 0; i < AboutDialog().controls.size(); ++i) {
        if (AboutDialog().controls[i].name == std::string_view("RUrllabel1")) {
            link = found.windows[i];
        }
    }
    ASSERT_NE(link, nullptr) << found.problems;

    ClickAt(CentreOf(link));
    ASSERT_TRUE(WaitUntil([&] { return record.Exists(); }))
        << "the recorder was not started for the address";
    EXPECT_EQ(record.Contents(), std::string(kLinkAddress) + "\n");
    EXPECT_TRUE(IsWindowVisible(about)) << "the dialog closed";
    EXPECT_FALSE(IsWindowEnabled(main)) << "the main window takes input beside the dialog";
}

} // namespace
