// What the windows show of the controls, read from them: their styles,
// texts, fonts, menus and colours as they paint them.

#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/testing/Backend.h"
#include "vcl/win32/ControlWindow.h"
#include "vcl/win32/Handles.h"
#include "vcl/win32/Win32Graphics.h"
#include "vcl/win32/Win32Text.h"
#include "vcl/win32/testing/WindowFacts.h"

#include <algorithm>
#include <windows.h>

namespace vcl::testing::backend {

namespace {

using win32::WindowOf;
using win32::testing_detail::ClassOf;
using win32::testing_detail::ClientAreaOf;
using win32::testing_detail::ControlOf;
using win32::testing_detail::FormOfWindow;
using win32::testing_detail::FromColorRef;
using win32::testing_detail::IsForm;
using win32::testing_detail::MenuOf;
using win32::testing_detail::RatioOfWindow;
using win32::testing_detail::RootOf;
using win32::testing_detail::StyleOf;
using win32::testing_detail::WindowText;

// The font the window draws its text in: the one it was given, or for a
// window of the toolkit's own the one it measures and draws with.
HFONT FontOf(const TControl& control) {
    HWND window = WindowOf(control);
    if (window != nullptr) {
        if (auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0))) {
            return font;
        }
    }
    win32::ControlWindow* object = win32::WindowOfPeer(control.Peer());
    return object != nullptr ? object->ShownFont() : nullptr;
}

// A device context of the screen with the control's font selected.
class FontContext {
public:
    explicit FontContext(const TControl& control)
        : dc_(GetDC(nullptr)), previous_(SelectObject(dc_, FontOf(control))) {}
    ~FontContext() {
        SelectObject(dc_, previous_);
        ReleaseDC(nullptr, dc_);
    }
    FontContext(const FontContext&) = delete;
    FontContext& operator=(const FontContext&) = delete;
    HDC Handle() const noexcept { return dc_; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

double RatioOfControl(const TControl& control) {
    win32::ControlWindow* object = win32::WindowOfPeer(control.Peer());
    return object != nullptr ? object->Ratio() : 1.0;
}

// The text colour a child control's parent gives it to paint with, as the
// control asks for it before it paints.
TColor ParentTextColor(HWND window, UINT request) {
    HDC dc = CreateCompatibleDC(nullptr);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SendMessageW(GetParent(window), request, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(window));
    const COLORREF color = GetTextColor(dc);
    DeleteDC(dc);
    return FromColorRef(color);
}

// The colour an owner-drawn button's caption is painted in: its parent draws
// it once into a bitmap of its own size.
TColor OwnerDrawnTextColor(HWND window) {
    RECT place{};
    GetClientRect(window, &place);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap =
        CreateCompatibleBitmap(screen, std::max(1L, place.right), std::max(1L, place.bottom));
    HGDIOBJ previous = SelectObject(dc, bitmap);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = IsWindowEnabled(window) != 0 ? 0 : ODS_DISABLED;
    item.hwndItem = window;
    item.hDC = dc;
    item.rcItem = place;
    SendMessageW(GetParent(window), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    const COLORREF color = GetTextColor(dc);
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return FromColorRef(color);
}

struct Selection {
    DWORD start = 0;
    DWORD end = 0;
};

Selection SelectionOf(HWND edit) {
    Selection selection;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start),
                 reinterpret_cast<LPARAM>(&selection.end));
    return selection;
}

} // namespace

TWinControl* FocusedControl() {
    return dynamic_cast<TWinControl*>(ControlOf(GetFocus()));
}

TForm* ActiveForm() {
    return FormOfWindow(GetActiveWindow());
}

bool MessageBoxShown() {
    // The system's dialog class: no form of the toolkit's has it.
    bool box = false;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            if (IsWindowVisible(window) != 0 && ClassOf(window) == L"#32770") {
                *reinterpret_cast<bool*>(data) = true;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&box));
    return box;
}

bool ShownVisible(const TControl& control) {
    HWND window = WindowOf(control);
    return window != nullptr && IsWindowVisible(window) != 0;
}

bool ShownEnabled(const TControl& control) {
    HWND window = WindowOf(control);
    if (window == nullptr) {
        return false;
    }
    // A control on a disabled one takes no input either; a window that a
    // modal one disabled still shows its controls enabled.
    HWND root = RootOf(window);
    for (HWND w = window; w != nullptr; w = w == root ? nullptr : GetParent(w)) {
        if (IsWindowEnabled(w) == 0) {
            return w == root && w != window;
        }
    }
    return true;
}

TBounds ShownBounds(const TControl& control) {
    HWND window = WindowOf(control);
    if (window == nullptr) {
        return {};
    }
    const double ratio = RatioOfWindow(window);
    RECT place{};
    GetWindowRect(window, &place);
    if (IsForm(control)) {
        RECT client{};
        GetClientRect(window, &client);
        return {place.left, place.top, win32::FromDevice(client.right, ratio),
                win32::FromDevice(client.bottom, ratio)};
    }
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return {win32::FromDevice(place.left, ratio), win32::FromDevice(place.top, ratio),
            win32::FromDevice(place.right - place.left, ratio),
            win32::FromDevice(place.bottom - place.top, ratio)};
}

const TControl* ControlAt(const TForm& form, TPoint point) {
    HWND client = ClientAreaOf(form);
    if (client == nullptr) {
        return nullptr;
    }
    const double ratio = RatioOfWindow(client);
    POINT screen{win32::ToDevice(point.X, ratio), win32::ToDevice(point.Y, ratio)};
    ClientToScreen(client, &screen);
    // The topmost visible window whose rectangle holds the point, then the
    // topmost of its own, and so on.
    const TControl* found = nullptr;
    for (HWND parent = client; parent != nullptr;) {
        HWND next = nullptr;
        for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            RECT place{};
            GetWindowRect(child, &place);
            if ((StyleOf(child) & WS_VISIBLE) != 0 && PtInRect(&place, screen) != 0) {
                next = child;
                break;
            }
        }
        if (next != nullptr) {
            if (const TControl* control = ControlOf(next)) {
                found = control;
            }
        }
        parent = next;
    }
    return found;
}

std::string ShownCaption(const TControl& control) {
    HWND window = WindowOf(control);
    return window != nullptr ? win32::Utf8(WindowText(window)) : std::string();
}

// A window carries no name on Windows, nor one for assistive technology:
// the names are the control's own.
std::string ShownName(const TControl& control) {
    return control.Name();
}

std::string ShownAccessibleName(const TControl& control) {
    const auto* edit = dynamic_cast<const TEdit*>(&control);
    return edit != nullptr ? edit->AccessibleName() : std::string();
}

TSize ShownTextExtent(const TControl& control, std::string_view text) {
    const std::wstring wide = win32::Wide(text);
    const FontContext context(control);
    SIZE size{};
    GetTextExtentPoint32W(context.Handle(), wide.c_str(), static_cast<int>(wide.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context.Handle(), &metrics);
    const double ratio = RatioOfControl(control);
    return {win32::FromDevice(size.cx, ratio), win32::FromDevice(metrics.tmHeight, ratio)};
}

TColor ShownTextColor(const TControl& control) {
    HWND window = WindowOf(control);
    if (window == nullptr || GetParent(window) == nullptr) {
        return FromColorRef(GetSysColor(COLOR_WINDOWTEXT));
    }
    const std::wstring kind = ClassOf(window);
    const LONG style = StyleOf(window);
    if (kind == L"Edit") {
        // A read-only or disabled edit is painted as a static text is.
        const bool asStatic = (style & ES_READONLY) != 0 || IsWindowEnabled(window) == 0;
        return ParentTextColor(window, asStatic ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
    }
    if (kind == L"Button") {
        switch (style & BS_TYPEMASK) {
        case BS_OWNERDRAW:
            return OwnerDrawnTextColor(window);
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            // The system paints a push button's caption in its own colour.
            return FromColorRef(
                GetSysColor(IsWindowEnabled(window) != 0 ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        default:
            return ParentTextColor(window, WM_CTLCOLORSTATIC); // radio buttons, group boxes
        }
    }
    return ParentTextColor(window, WM_CTLCOLORSTATIC);
}

TFont ShownFont(const TControl& control) {
    const FontContext context(control);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(context.Handle(), static_cast<int>(std::size(face)), face);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context.Handle(), &metrics);
    LOGFONTW requested{};
    GetObjectW(GetCurrentObject(context.Handle(), OBJ_FONT), sizeof requested, &requested);
    TFont shown;
    shown.Name = win32::Utf8(face);
    shown.Height =
        win32::FromDevice(metrics.tmHeight - metrics.tmInternalLeading, RatioOfControl(control));
    shown.Style =
        (metrics.tmWeight >= FW_BOLD ? TFontStyles{fsBold} : 0u) |
        (metrics.tmItalic != 0 ? TFontStyles{fsItalic} : 0u) |
        (metrics.tmUnderlined != 0 || requested.lfUnderline != 0 ? TFontStyles{fsUnderline} : 0u) |
        (metrics.tmStruckOut != 0 || requested.lfStrikeOut != 0 ? TFontStyles{fsStrikeOut} : 0u);
    return shown;
}

TCursor ShownCursor(const TControl& control) {
    HWND window = WindowOf(control);
    if (window == nullptr) {
        // No window shows it yet: the shape its window will take.
        win32::ControlWindow* object = win32::WindowOfPeer(control.Peer());
        return object != nullptr ? object->Pointer() : TCursor::crDefault;
    }
    // The shape the window sets when the pointer comes over its client area.
    HCURSOR before = GetCursor();
    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    HCURSOR shown = GetCursor();
    SetCursor(before);
    return shown == LoadCursorW(nullptr, IDC_HAND) ? TCursor::crHandPoint : TCursor::crDefault;
}

std::string SelectedText(const TEdit& edit) {
    HWND window = WindowOf(edit);
    if (window == nullptr) {
        return {};
    }
    const Selection selection = SelectionOf(window);
    const std::wstring text = WindowText(window);
    const size_t start = std::min<size_t>(selection.start, text.size());
    const size_t end = std::min<size_t>(selection.end, text.size());
    return win32::Utf8(std::wstring_view(text).substr(start, end > start ? end - start : 0));
}

int CursorPosition(const TEdit& edit) {
    HWND window = WindowOf(edit);
    if (window == nullptr) {
        return 0;
    }
    const Selection selection = SelectionOf(window);
    if (selection.start == selection.end || GetFocus() != window) {
        return static_cast<int>(selection.end);
    }
    // The caret is at one end of the selection: the one where it is drawn.
    POINT caret{};
    GetCaretPos(&caret);
    const LRESULT startPlace = SendMessageW(window, EM_POSFROMCHAR, selection.start, 0);
    return static_cast<int>(static_cast<short>(LOWORD(startPlace)) == caret.x ? selection.start
                                                                              : selection.end);
}

TShownFrame ShownFrame(const TForm& form) {
    HWND window = WindowOf(form);
    if (window == nullptr) {
        return {};
    }
    const LONG style = StyleOf(window);
    const LONG exStyle = GetWindowLongW(window, GWL_EXSTYLE);
    // The boxes come with the window menu; the close box is its, unless the
    // class leaves it out.
    const bool systemMenu = (style & WS_SYSMENU) != 0;
    const bool noClose = (GetClassLongPtrW(window, GCL_STYLE) & CS_NOCLOSE) != 0;
    return {
        .Dialog = (exStyle & WS_EX_DLGMODALFRAME) != 0,
        .TitleBar = (style & WS_CAPTION) == WS_CAPTION,
        .SystemMenu = systemMenu,
        .CloseBox = systemMenu && !noClose,
        .MinimizeBox = systemMenu && (style & WS_MINIMIZEBOX) != 0,
        .MaximizeBox = systemMenu && (style & WS_MAXIMIZEBOX) != 0,
        .HelpBox = systemMenu && (exStyle & WS_EX_CONTEXTHELP) != 0,
        .FixedSize = (style & WS_THICKFRAME) == 0,
    };
}

std::vector<TShownMenuEntry> ShownMenuBar(const TForm& form) {
    std::vector<TShownMenuEntry> entries;
    HMENU bar = MenuOf(form);
    if (bar == nullptr) {
        return entries;
    }
    const int count = GetMenuItemCount(bar);
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = text;
        info.cch = static_cast<UINT>(std::size(text));
        if (GetMenuItemInfoW(bar, static_cast<UINT>(i), TRUE, &info) != 0) {
            entries.push_back({win32::Utf8(text), info.hSubMenu != nullptr});
        }
    }
    return entries;
}

} // namespace vcl::testing::backend
