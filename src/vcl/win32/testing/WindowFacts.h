#pragma once

// What the tests read of any window: the toolkit's objects behind it, its
// root, style, class, text and scale; and a form's client area and menu bar.

#include "vcl/Graphics.h"

#include <string>
#include <windows.h>

namespace vcl {
class TControl;
class TForm;
} // namespace vcl

namespace vcl::win32::testing_detail {

TControl* ControlOf(HWND window);
// The window that holds a form's controls: its client area.
HWND ClientAreaOf(const TForm& form);
// The form's menu bar, nullptr when it has none.
HMENU MenuOf(const TForm& form);
TForm* FormOfWindow(HWND window);
bool IsForm(const TControl& control);
HWND RootOf(HWND window);
double RatioOfWindow(HWND window);
LONG StyleOf(HWND window);
std::wstring ClassOf(HWND window);
std::wstring WindowText(HWND window);
TColor FromColorRef(COLORREF color);

} // namespace vcl::win32::testing_detail
