#pragma once
// paliwex.exe running under test: started here (or by a launcher such as
// cmd's start), ended when the test ends, whatever became of the test.

#include "OwnedHandles.h"
#include "WindowReading.h"

#include <memory>
#include <optional>
#include <string>

// How long a program may take to start and show its window.
inline constexpr DWORD kStartLimitMs = static_cast<DWORD>(kWaitLimit.count());

class RunningProgram {
public:
    // Started with CreateProcessW; `showCommand` goes in its start-up
    // information (STARTF_USESHOWWINDOW) when given.
    explicit RunningProgram(std::optional<WORD> showCommand = std::nullopt);
    // Started by another program's command line, which ends once it has
    // launched it (cmd /c start ...): found by its main window.
    static std::unique_ptr<RunningProgram> LaunchedBy(std::wstring commandLine);
    // Takes over a process started elsewhere.
    RunningProgram(UniqueHandle process, DWORD id);
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    // Kills the program if it still runs.
    ~RunningProgram();

    DWORD Id() const noexcept { return id_; }
    // The visible main window, once it is there; nullptr after kStartLimitMs.
    HWND MainWindow() const;
    // A visible top-level window of the program's; nullptr after `timeout`.
    HWND WaitForWindow(std::wstring_view className, std::string_view title,
                       std::chrono::milliseconds timeout = kWaitLimit) const;
    // The program's GUI thread, the one the main window belongs to.
    DWORD GuiThread() const;
    // The window with the keyboard focus in the program's GUI thread.
    HWND Focused() const;
    HWND Active() const;
    // The exit code once the program has ended; nothing if it runs on.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout) const;

    static std::wstring ExecutablePath();

private:
    UniqueHandle process_;
    DWORD id_;
};
