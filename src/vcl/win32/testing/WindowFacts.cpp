/*
 * Maps a window handle to the toolkit object behind it (win32::ObjectOf narrowed by dynamic_cast),
 * and wraps single Win32 queries for style, class, text, root and scale. Each lookup returns
 * nullptr when one of its steps finds nothing, and the chained ones, such as FormOfWindow through
 * ControlOf, pass that null straight through.
 */
#include "vcl/win32/testing/WindowFacts.h"

#include "vcl/Form.h"
#include "vcl/win32/ControlWindow.h"
#include "vcl/win32/Handles.h"
#include "vcl/win32/Win32Graphics.h"
#include "vcl/win32/WindowObject.h"

namespace vcl::win32::testing_detail {

namespace {

win32::ControlWindow* ControlWindowOf(HWND window) {
    // dynamic_cast turns a null pointer, or an object that is not a ControlWindow, into nullptr.
    return dynamic_cast<win32::ControlWindow*>(win32::ObjectOf(window));
}

} // namespace

TControl* ControlOf(HWND window) {
    win32::ControlWindow* object = ControlWindowOf(window);
    return object != nullptr ? object->Control() : nullptr;
}

HWND ClientAreaOf(const TForm& form) {
    const win32::ControlWindow* window = win32::WindowOfPeer(form.Peer());
    return window != nullptr ? window->ClientWindow() : nullptr;
}

HMENU MenuOf(const TForm& form) {
    HWND window = win32::WindowOf(form);
    return window != nullptr ? GetMenu(window) : nullptr;
}

TForm* FormOfWindow(HWND window) {
    TControl* control = ControlOf(window);
    return control != nullptr ? control->AsForm() : nullptr;
}

bool IsForm(const TControl& control) {
    return const_cast<TControl&>(control).AsForm() != nullptr;
}

HWND RootOf(HWND window) {
    return window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr;
}

double RatioOfWindow(HWND window) {
    return win32::RatioOf(RootOf(window));
}

LONG StyleOf(HWND window) {
    return GetWindowLongW(window, GWL_STYLE);
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    // GetClassNameW cuts longer names and keeps one slot of the 64 for the terminator, so at most
    // 63 characters come back.
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

std::wstring WindowText(HWND window) {
    // The extra slot holds the terminator; the resize then keeps only the characters
    // GetWindowTextW actually copied, which can be fewer than the length it reported.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

TColor FromColorRef(COLORREF color) {
    // Reorders COLORREF's 0x00BBGGRR into 0x00RRGGBB; for example RGB(255,0,0), stored as
    // 0x0000FF, becomes 0xFF0000.
    return (static_cast<TColor>(GetRValue(color)) << 16) |
           (static_cast<TColor>(GetGValue(color)) << 8) | static_cast<TColor>(GetBValue(color));
}

} // namespace vcl::win32::testing_detail
