// The start-up benchmark's own report of a program's first paint: the
// performance counter at the end of its first WM_PAINT, written to the
// inherited handle that bench_startup.exe names in PALIWEX_PROBE_HANDLE.
// Nothing without it.
#pragma once

#include <cstdint>
#include <cwchar>
#include <windows.h>

class FirstPaintReport {
public:
    FirstPaintReport() {
        wchar_t value[32] = {};
        if (GetEnvironmentVariableW(L"PALIWEX_PROBE_HANDLE", value, 32) > 0) {
            handle_ = reinterpret_cast<HANDLE>(
                static_cast<std::uintptr_t>(std::wcstoull(value, nullptr, 10)));
        }
    }
    FirstPaintReport(const FirstPaintReport&) = delete;
    FirstPaintReport& operator=(const FirstPaintReport&) = delete;
    ~FirstPaintReport() {
        if (handle_ != nullptr) {
            CloseHandle(handle_);
        }
    }

    // Called at the end of each WM_PAINT: the first one is reported.
    void Painted() {
        if (handle_ == nullptr) {
            return;
        }
        LARGE_INTEGER now{};
        QueryPerformanceCounter(&now);
        DWORD written = 0;
        WriteFile(handle_, &now.QuadPart, sizeof now.QuadPart, &written, nullptr);
        CloseHandle(handle_);
        handle_ = nullptr;
    }

private:
    HANDLE handle_ = nullptr;
};
