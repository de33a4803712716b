// Start-up benchmark of the Windows build: time from CreateProcessW to the
// first painted main window and the peak memory, for a bare one-window Win32
// program (baseline.cpp), the same main window written by hand
// (handwritten.cpp) and paliwex.exe, alternating runs of the three, printing
// medians, spread and ratios against the hand-written window. Run under Wine
// with a display:
//
//   bench_startup.exe [--requests] [RUNS [BASELINE HANDWRITTEN PROGRAM]]
//
// Without paths it runs the two beside it and the paliwex.exe of the same
// build tree. All run as built: no probe is linked into the program.
//
// With --requests it runs them the same way for count-requests.sh, under a
// Wine server that traces every request: it prints its own process and
// thread ids and each measured child's process id (the ids the trace shows,
// in hex), asks no child for its own report (which would add requests of its
// own) and prints no times, which the trace slows.
//
// "Painted" is seen from outside, the same way for each program:
//  1. WaitForInputIdle returns: the child waits for input for the first time
//     with nothing in its queue (a WM_PAINT still due would come first);
//  2. a visible top-level window of the child has an empty update region
//     (GetUpdateRect FALSE), and so has each of its visible child windows:
//     BeginPaint has validated them all;
//  3. a WM_NULL sent to that window comes back: its thread is in its message
//     loop again, out of the paint handler.
// When 2 holds right after 1, the time is that of 1: the checks after it,
// slower for a window of many controls, are not timed. Otherwise (a program
// that goes idle before it shows its window) 2 is polled every millisecond and
// the time is taken when a poll sees it and 3 has come back. The baseline also
// writes the performance counter at the end of its own first WM_PAINT to a
// pipe (PALIWEX_PROBE_HANDLE), and so does the hand-written window: each of
// their runs checks that the signal came after it, and the figures print by
// how much.
//
// The CPU time is the child's main thread's user + kernel time once it went
// idle, from GetThreadTimes, which Wine reads from that thread's Linux
// /proc/PID/task/TID/stat (10 ms ticks); the three programs run one thread up
// to then. GetProcessTimes is no use here: Wine 8 answers it for another
// process with the caller's own times.
//
// The memory is read from the child once it is painted, before it is closed
// with WM_CLOSE (it must then end by itself, with exit code 0), through
// GetProcessMemoryInfo: PeakWorkingSetSize, which Wine 8 takes from the Linux
// process's VmHWM (the peak resident size, what the Linux benchmark reads as
// ru_maxrss), and PeakPagefileUsage, the private memory, which Wine takes from
// the current RssAnon + VmSwap (so not a peak there).

#include "ProcessWindow.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>
#include <windows.h>
// after windows.h, which they need
#include <psapi.h>

namespace {

constexpr DWORD kTimeoutMs = 20000;

struct Sample {
    double startupMs = 0;
    double peakWorkingSetMiB = 0;
    double privateMiB = 0;
    double cpuMs = 0;
    DWORD processId = 0;
    bool paintedAtIdle = false;
    double signalDelayMs = 0; // the probed programs': the signal's time - their own report
};

std::int64_t Counter() {
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

double FileTimeMs(const FILETIME& time) {
    return static_cast<double>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                               time.dwLowDateTime) /
           1e4;
}

double CounterToMs(std::int64_t ticks) {
    static const double frequency = [] {
        LARGE_INTEGER f{};
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    return static_cast<double>(ticks) * 1000.0 / frequency;
}

std::wstring Quoted(const std::wstring& path) {
    return L"\"" + path + L"\"";
}

bool Fail(const std::wstring& program, const char* what) {
    std::fprintf(stderr, "%ls: %s (error %lu)\n", program.c_str(), what, GetLastError());
    return false;
}

// Reads the performance counter the baseline wrote at the end of its first
// WM_PAINT, waiting for it up to the time-out.
bool ReadReport(HANDLE pipe, std::int64_t& reported) {
    const std::int64_t since = Counter();
    DWORD available = 0;
    while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) != 0 &&
           available < sizeof reported && CounterToMs(Counter() - since) < kTimeoutMs) {
        Sleep(1);
    }
    DWORD got = 0;
    return available >= sizeof reported &&
           ReadFile(pipe, &reported, sizeof reported, &got, nullptr) != 0 && got == sizeof reported;
}

bool RunOnce(const std::wstring& program, bool probed, Sample& sample) {
    // The baseline's own report of its first paint comes through a pipe whose
    // write end only it inherits.
    HANDLE probeRead = nullptr, probeWrite = nullptr;
    if (probed) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        if (CreatePipe(&probeRead, &probeWrite, &inherit, 0) == 0) {
            return Fail(program, "no pipe");
        }
        SetHandleInformation(probeRead, HANDLE_FLAG_INHERIT, 0);
        const std::wstring value = std::to_wstring(
            static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(probeWrite)));
        SetEnvironmentVariableW(L"PALIWEX_PROBE_HANDLE", value.c_str());
    } else {
        SetEnvironmentVariableW(L"PALIWEX_PROBE_HANDLE", nullptr);
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = Quoted(program);

    const std::int64_t start = Counter();
    const BOOL created =
        CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, probed ? TRUE : FALSE,
                       0, nullptr, nullptr, &startup, &process);
    if (probeWrite != nullptr) {
        CloseHandle(probeWrite);
    }
    if (created == 0) {
        if (probeRead != nullptr) {
            CloseHandle(probeRead);
        }
        return Fail(program, "cannot be started");
    }
    sample.processId = process.dwProcessId;

    // Painted when it went idle if it is seen painted right after; else when
    // the polling saw it so.
    bool ok = true;
    const DWORD idle = WaitForInputIdle(process.hProcess, kTimeoutMs);
    const std::int64_t idleAt = Counter();
    sample.paintedAtIdle = idle == 0;
    FILETIME began{}, ended{}, kernel{}, user{};
    if (GetThreadTimes(process.hThread, &began, &ended, &kernel, &user) == 0) {
        ok = Fail(program, "no CPU times");
    }
    sample.cpuMs = FileTimeMs(kernel) + FileTimeMs(user);
    CloseHandle(process.hThread);
    HWND window = nullptr;
    std::int64_t painted = 0;
    for (;;) {
        window = VisibleWindowOf(process.dwProcessId, true);
        if (window != nullptr) {
            DWORD_PTR result = 0;
            if (SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kTimeoutMs, &result) == 0) {
                ok = Fail(program, "does not answer WM_NULL");
            }
            painted = sample.paintedAtIdle ? idleAt : Counter();
            break;
        }
        sample.paintedAtIdle = false;
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) {
            ok = Fail(program, "ended without a painted window");
            break;
        }
        if (CounterToMs(Counter() - start) > kTimeoutMs) {
            ok = Fail(program, "no painted window in time");
            break;
        }
        Sleep(1);
    }

    if (ok) {
        sample.startupMs = CounterToMs(painted - start);
        PROCESS_MEMORY_COUNTERS memory{};
        memory.cb = sizeof memory;
        if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory) == 0) {
            ok = Fail(program, "no memory figures");
        }
        sample.peakWorkingSetMiB = static_cast<double>(memory.PeakWorkingSetSize) / 1048576.0;
        sample.privateMiB = static_cast<double>(memory.PeakPagefileUsage) / 1048576.0;
    }
    if (ok && probed) {
        std::int64_t reported = 0;
        if (!ReadReport(probeRead, reported)) {
            ok = Fail(program, "did not report its first paint");
        } else {
            sample.signalDelayMs = CounterToMs(painted - reported);
            if (painted < reported) {
                std::fprintf(stderr,
                             "%ls: seen as painted %.3f ms before its first WM_PAINT ended\n",
                             program.c_str(), -sample.signalDelayMs);
                ok = false;
            }
        }
    }
    if (probeRead != nullptr) {
        CloseHandle(probeRead);
    }

    // Closed as a user would close it; it must end by itself, with exit code 0.
    if (window != nullptr) {
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process.hProcess, window != nullptr ? kTimeoutMs : 0) !=
        WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, kTimeoutMs);
        if (ok) {
            ok = Fail(program, "did not end on WM_CLOSE");
        }
    }
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    if (ok && exitCode != 0) {
        std::fprintf(stderr, "%ls: ended with exit code %lu\n", program.c_str(), exitCode);
        ok = false;
    }
    return ok;
}

double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

double Median(const std::vector<double>& values) {
    return Quantile(values, 0.5);
}

// The folder of this executable, with its trailing backslash.
std::wstring OwnFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

std::wstring Beside(const wchar_t* relative) {
    std::wstring path = OwnFolder() + relative;
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

// "Wine 8.0" under Wine, "Windows" otherwise.
std::string System() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    FARPROC proc = ntdll != nullptr ? GetProcAddress(ntdll, "wine_get_version") : nullptr;
    if (proc == nullptr) {
        return "Windows";
    }
    using Version = const char* (*)();
    auto* version = reinterpret_cast<Version>(reinterpret_cast<void (*)()>(proc));
    return std::string("Wine ") + version();
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    const bool requests = argc > 1 && std::wstring(argv[1]) == L"--requests";
    const int args = argc - (requests ? 1 : 0);
    wchar_t** const arg = argv + (requests ? 1 : 0);
    if (args != 1 && args != 2 && args != 5) {
        std::fprintf(stderr, "usage: %ls [--requests] [RUNS [BASELINE HANDWRITTEN PROGRAM]]\n",
                     argv[0]);
        return 2;
    }
    // Lines end in \n alone, as the Linux benchmarks' do.
    _setmode(_fileno(stdout), _O_BINARY);
    const int runs = args > 1 ? std::max(1, _wtoi(arg[1])) : 31;
    constexpr int kPrograms = 3, kHandwritten = 1;
    const std::wstring programs[kPrograms] = {args == 5 ? arg[2] : Beside(L"" BASELINE_PROGRAM),
                                              args == 5 ? arg[3] : Beside(L"" HANDWRITTEN_PROGRAM),
                                              args == 5 ? arg[4] : Beside(L"" PALIWEX_PROGRAM)};
    const bool probed[kPrograms] = {!requests, !requests, false};
    const char* names[kPrograms] = {"baseline", "by hand", "paliwex"};
    if (requests) {
        std::printf("launcher %04lx %04lx\n", GetCurrentProcessId(), GetCurrentThreadId());
    }

    std::vector<double> time[kPrograms], cpu[kPrograms], workingSet[kPrograms],
        privateBytes[kPrograms], signalDelay;
    int atIdle[kPrograms] = {};
    // One warm-up run each so all start from a warm page cache.
    for (int i = -1; i < runs; ++i) {
        for (int p = 0; p < kPrograms; ++p) {
            Sample s{};
            if (!RunOnce(programs[p], probed[p], s)) {
                return 1;
            }
            if (i >= 0) {
                time[p].push_back(s.startupMs);
                cpu[p].push_back(s.cpuMs);
                workingSet[p].push_back(s.peakWorkingSetMiB);
                privateBytes[p].push_back(s.privateMiB);
                atIdle[p] += s.paintedAtIdle ? 1 : 0;
                if (probed[p]) {
                    signalDelay.push_back(s.signalDelayMs);
                }
                if (requests) {
                    std::printf("child %04lx %s\n", s.processId, names[p]);
                }
            }
        }
    }
    if (requests) {
        return 0;
    }
    double t[kPrograms], c[kPrograms], m[kPrograms];
    std::printf("start-up benchmark, Windows build under %s, %d runs each\n", System().c_str(),
                runs);
    std::printf("  %-10s %16s %11s %21s %12s %17s %12s\n", "", "start-up median", "fastest",
                "quartiles q1 - q3", "CPU median", "peak working set", "private");
    for (int p = 0; p < kPrograms; ++p) {
        t[p] = Median(time[p]);
        c[p] = Median(cpu[p]);
        m[p] = Median(workingSet[p]);
        std::printf("  %-10s %13.1f ms %8.1f ms %9.1f - %6.1f ms %9.1f ms %13.1f MiB %8.1f MiB\n",
                    names[p], t[p], *std::min_element(time[p].begin(), time[p].end()),
                    Quantile(time[p], 0.25), Quantile(time[p], 0.75), c[p], m[p],
                    Median(privateBytes[p]));
    }
    const int h = kHandwritten, q = kPrograms - 1;
    std::printf("  paliwex against the window by hand: wall median %.3f x, fastest %.3f x, "
                "CPU median %.3f x, peak working set %.3f x\n",
                t[q] / t[h],
                *std::min_element(time[q].begin(), time[q].end()) /
                    *std::min_element(time[h].begin(), time[h].end()),
                c[q] / c[h], m[q] / m[h]);
    std::printf("  painted when it went idle: baseline %d, by hand %d, paliwex %d of %d runs (else "
                "seen by polling)\n",
                atIdle[0], atIdle[1], atIdle[2], runs);
    std::printf("  the signal came %.2f ms (median; at most %.2f ms) after the end of the probed\n"
                "  programs' own first WM_PAINT\n",
                Median(signalDelay), *std::max_element(signalDelay.begin(), signalDelay.end()));
    return 0;
}
