// What a window shows, read back from the screen: its painting brought up to
// date, then its pixels copied out of its window's device context (frame
// included) into a bitmap of the test's own.

#include "vcl/testing/Backend.h"
#include "vcl/win32/Handles.h"

#include <memory>
#include <windows.h>

namespace vcl::testing::backend {

TShownImage ShownImage(const TControl& control) {
    HWND window = win32::WindowOf(control);
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT rect{};
    GetWindowRect(window, &rect);
    TShownImage shown{rect.right - rect.left, rect.bottom - rect.top, {}};
    shown.Pixels.resize(static_cast<size_t>(shown.Width) * static_cast<size_t>(shown.Height));

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = shown.Width;
    info.bmiHeader.biHeight = -shown.Height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const auto releaseWindowDc = [window](HDC dc) {
        ReleaseDC(window, dc);
    };
    const std::unique_ptr<HDC__, decltype(releaseWindowDc)> screen(GetWindowDC(window),
                                                                   releaseWindowDc);
    const std::unique_ptr<HDC__, decltype(&DeleteDC)> memory(CreateCompatibleDC(screen.get()),
                                                             &DeleteDC);
    const std::unique_ptr<HBITMAP__, decltype(&DeleteObject)> bitmap(
        CreateDIBSection(memory.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0), &DeleteObject);
    HGDIOBJ old = SelectObject(memory.get(), bitmap.get());
    BitBlt(memory.get(), 0, 0, shown.Width, shown.Height, screen.get(), 0, 0, SRCCOPY);
    GdiFlush();
    // A 32-bit DIB holds 0x00RRGGBB per pixel already.
    const auto* pixels = static_cast<const TColor*>(bits);
    for (size_t i = 0; i < shown.Pixels.size(); ++i) {
        shown.Pixels[i] = pixels[i] & 0xFFFFFFu;
    }
    SelectObject(memory.get(), old);
    return shown;
}

} // namespace vcl::testing::backend
