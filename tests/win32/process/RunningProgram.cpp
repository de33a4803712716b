/*
 * Owns one process of the program under test. The process is either created here, or found after a
 * launcher's command line by its visible main window and then opened by its id. The destructor
 * terminates it if it still runs, whatever the test's outcome. Every focus and window query finds
 * the main window anew, waiting up to kStartLimitMs, and asks through that window's thread.
 */
#include "RunningProgram.h"

#include <stdexcept>

namespace {

constexpr wchar_t kFormClass[] = L"PaliwexForm";
constexpr char kMainTitle[] = "Paliwex";

// GetLastError is read while the message is built, so this must be called right after the call
// that failed.
std::runtime_error Failure(const std::string& what) {
    return std::runtime_error(what + " (error " + std::to_string(GetLastError()) + ")");
}

} // namespace

std::wstring RunningProgram::ExecutablePath() {
    return WindowsPath(PALIWEX_EXE);
}

RunningProgram::RunningProgram(std::optional<WORD> showCommand) {
    const std::wstring path = ExecutablePath();
    // The quoted copy is writable, because CreateProcessW may modify the command line it is given.
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (showCommand) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = *showCommand;
    }
    PROCESS_INFORMATION started{};
    if (CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &startup, &started) == 0) {
        throw Failure("CreateProcessW " + Utf8(path));
    }
    // Only the process handle is kept, owned by process_; the thread handle is closed at once.
    CloseHandle(started.hThread);
    process_.reset(started.hProcess);
    id_ = started.dwProcessId;
    // Waits until the program is idle for input, or until the limit; the result is not checked,
    // because MainWindow waits again.
    WaitForInputIdle(process_.get(), kStartLimitMs);
}

RunningProgram::RunningProgram(UniqueHandle process, DWORD id)
    : process_(std::move(process)), id_(id) {}

std::unique_ptr<RunningProgram> RunningProgram::LaunchedBy(std::wstring commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // CREATE_NO_WINDOW keeps a console launcher such as cmd from opening a console window.
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                       nullptr, nullptr, &startup, &started) == 0) {
        throw Failure("CreateProcessW " + Utf8(commandLine));
    }
    CloseHandle(started.hThread);
    UniqueHandle launcher(started.hProcess);
    // The launcher is given up to the limit to end after it has started the program.
    WaitForSingleObject(launcher.get(), kStartLimitMs);

    // The launcher's program is the one process with a main window of ours.
    DWORD id = 0;
    // Scans all top-level windows until a visible one of the form's class and main title appears;
    // its process id is taken. If none appears, id stays 0.
    WaitUntil(
        [&] {
            std::vector<HWND> all;
            EnumWindows(
                [](HWND window, LPARAM list) -> BOOL {
                    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&all));
            for (HWND window : all) {
                if (IsWindowVisible(window) && ClassOf(window) == kFormClass &&
                    TextOf(window) == kMainTitle) {
                    GetWindowThreadProcessId(window, &id);
                    return true;
                }
            }
            return false;
        },
        std::chrono::milliseconds(kStartLimitMs));
    if (id == 0) {
        throw std::runtime_error("no main window after " + Utf8(commandLine));
    }
    // SYNCHRONIZE lets the wait functions work, PROCESS_TERMINATE lets the destructor kill the
    // process, and the query right lets it read the exit code.
    UniqueHandle process(OpenProcess(
        SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
    if (!process) {
        throw Failure("OpenProcess " + std::to_string(id));
    }
    return std::make_unique<RunningProgram>(std::move(process), id);
}

RunningProgram::~RunningProgram() {
    // A zero timeout only tests whether the process still runs; after terminating it, the
    // destructor waits up to 10 seconds for it to end.
    if (process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.get(), 1);
        WaitForSingleObject(process_.get(), 10000);
    }
}

HWND RunningProgram::WaitForWindow(std::wstring_view className, std::string_view title,
                                   std::chrono::milliseconds timeout) const {
    HWND found = nullptr;
    // The assignment inside the predicate keeps the last lookup, so found stays nullptr when the
    // wait runs out.
    WaitUntil([&] { return (found = FindTopWindow(id_, className, title)) != nullptr; }, timeout);
    return found;
}

HWND RunningProgram::MainWindow() const {
    return WaitForWindow(kFormClass, kMainTitle, std::chrono::milliseconds(kStartLimitMs));
}

DWORD RunningProgram::GuiThread() const {
    // Each call looks up the main window again, so it may wait up to kStartLimitMs and then return
    // 0.
    HWND main = MainWindow();
    return main != nullptr ? GetWindowThreadProcessId(main, nullptr) : 0;
}

HWND RunningProgram::Focused() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // This returns nullptr when the thread has no focus window or when GetGUIThreadInfo fails, for
    // example for a thread id of 0.
    return GetGUIThreadInfo(GuiThread(), &info) != 0 ? info.hwndFocus : nullptr;
}

HWND RunningProgram::Active() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GuiThread(), &info) != 0 ? info.hwndActive : nullptr;
}

std::optional<DWORD> RunningProgram::WaitForExit(std::chrono::milliseconds timeout) const {
    // A timeout, or a failed wait, gives nothing; only a signalled process yields its exit code.
    if (WaitForSingleObject(process_.get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD code = 0;
    GetExitCodeProcess(process_.get(), &code);
    return code;
}
