// Starts a program, waits until its window is up and painted, and saves the
// screen's pixels of that window, frame and all, as a 24-bit BMP:
//   shoot_window.exe PROGRAM OUT.bmp
// It then closes the program as a user would. Every wait has a bound of two
// minutes and says what it saw when it runs out.
#include "ProcessWindow.h"

#include <cstdio>
#include <string>
#include <vector>
#include <windows.h>

namespace {

constexpr DWORD kBoundMs = 120000;

bool Save(const wchar_t* path, HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    const int width = place.right - place.left, height = place.bottom - place.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height; // bottom-up, as BMP files store rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
    GdiFlush();
    const DWORD stride = static_cast<DWORD>((width * 3 + 3) & ~3);
    const DWORD size = stride * static_cast<DWORD>(height);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42; // "BM"
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + size;
    bool ok = false;
    if (FILE* out = _wfopen(path, L"wb")) {
        ok = std::fwrite(&file, sizeof file, 1, out) == 1 &&
             std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
             std::fwrite(bits, 1, size, out) == size;
        ok = std::fclose(out) == 0 && ok;
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return ok;
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: shoot_window.exe PROGRAM OUT.bmp\n");
        return 2;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + std::wstring(argv[1]) + L"\"";
    if (CreateProcessW(argv[1], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process) == 0) {
        std::fprintf(stderr, "%ls cannot be started (error %lu)\n", argv[1], GetLastError());
        return 1;
    }
    CloseHandle(process.hThread);
    int status = 1;
    // A program may first wait for input before its window shows: then its
    // window is awaited, a tick at a time, while the program runs.
    const DWORD idle = WaitForInputIdle(process.hProcess, kBoundMs);
    const ULONGLONG since = GetTickCount64();
    HWND window = nullptr;
    DWORD_PTR answer = 0;
    while (idle == 0 && (window = VisibleWindowOf(process.dwProcessId, false)) == nullptr &&
           GetTickCount64() - since < kBoundMs &&
           WaitForSingleObject(process.hProcess, 10) == WAIT_TIMEOUT) {
    }
    // Painted once it answers: a WM_PAINT due comes before a sent message's
    // answer returns to the loop.
    if (window != nullptr) {
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kBoundMs, &answer);
    }
    if (idle != 0) {
        std::fprintf(stderr, "%ls did not wait for input within %lu ms (%lu)\n", argv[1], kBoundMs,
                     idle);
    } else if (window == nullptr) {
        std::fprintf(stderr, "%ls showed no window within %lu ms of going idle\n", argv[1],
                     kBoundMs);
    } else if (!NothingToPaint(window)) {
        std::fprintf(stderr, "%ls has parts of its window left to paint\n", argv[1]);
    } else if (!Save(argv[2], window)) {
        std::fprintf(stderr, "%ls cannot be written\n", argv[2]);
    } else {
        status = 0;
    }
    if (window != nullptr) {
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process.hProcess, kBoundMs) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "%ls did not end on WM_CLOSE\n", argv[1]);
        TerminateProcess(process.hProcess, 1);
        status = 1;
    }
    CloseHandle(process.hProcess);
    return status;
}
