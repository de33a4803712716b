/*
 * Connects each window to its C++ object. CreateOwn passes the object at creation, and
 * CreateNative subclasses a control afterwards. ObjectProc finds the object through GWLP_USERDATA
 * and hands each message to Dispatch. Dispatch first lets Reflect route notifications to the child
 * control's object, and otherwise calls the virtual OnMessage. At WM_NCDESTROY it undoes the link
 * and calls Destroyed.
 */
#include "vcl/win32/WindowObject.h"

#include "vcl/detail/EventTrap.h"

#include <string>

namespace vcl::win32 {

namespace {

// Registers a class only once per name in the process. The first window of a name decides whether
// the class carries the icon.
void RegisterOwnClass(const wchar_t* className, bool icon) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, className, &existing) != 0) {
        return;
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = ObjectProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The program's icon, linked in as the first icon resource, for the
    // windows whose caption shows it.
    windowClass.hIcon = icon ? LoadIconW(instance, L"MAINICON") : nullptr;
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
}

} // namespace

WindowObject::~WindowObject() {
    DestroyHandle();
}

// Returns the window, or null if creation fails. Messages that come before WM_NCCREATE go to
// DefWindowProc, because GWLP_USERDATA is still empty then.
HWND WindowObject::CreateOwn(const wchar_t* className, DWORD exStyle, DWORD style,
                             const RECT& place, HWND parent, std::wstring_view text, HMENU menu) {
    RegisterOwnClass(className, (style & WS_CAPTION) == WS_CAPTION);
    const std::wstring title(text);
    // ObjectProc links the window to this object at WM_NCCREATE.
    return CreateWindowExW(exStyle, className, title.c_str(), style, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, parent, menu,
                           GetModuleHandleW(nullptr), this);
}

// The control is subclassed only after CreateWindowExW returns, so its creation messages reach
// only its own procedure.
HWND WindowObject::CreateNative(const wchar_t* className, DWORD exStyle, DWORD style,
                                const RECT& place, HWND parent, std::wstring_view text) {
    const std::wstring title(text);
    HWND window = CreateWindowExW(exStyle, className, title.c_str(), style, place.left, place.top,
                                  place.right - place.left, place.bottom - place.top, parent,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr) {
        return nullptr;
    }
    hwnd_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The previous procedure is kept for Default and for restoring at WM_NCDESTROY.
    native_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ObjectProc)));
    return window;
}

void WindowObject::DestroyHandle() noexcept {
    if (hwnd_ != nullptr) {
        // Clearing hwnd_ here as well covers the case where no WM_NCDESTROY reached Dispatch.
        DestroyWindow(hwnd_); // WM_NCDESTROY clears hwnd_
        hwnd_ = nullptr;
    }
}

LRESULT WindowObject::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return Default(message, wParam, lParam);
}

LRESULT WindowObject::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return native_ != nullptr ? CallWindowProcW(native_, hwnd_, message, wParam, lParam)
                              : DefWindowProcW(hwnd_, message, wParam, lParam);
}

// Returns true when the child's object handled the message, with `result` set. Otherwise OnMessage
// handles the message.
bool WindowObject::Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_COMMAND:
        // Menu and accelerator commands have a null lParam, so ObjectOf finds no child and they go
        // on to OnMessage.
        if (WindowObject* child = ObjectOf(reinterpret_cast<HWND>(lParam))) {
            child->OnCommand(HIWORD(wParam));
            result = 0;
            return true;
        }
        return false;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        WindowObject* child = ObjectOf(item.hwndItem);
        result = TRUE;
        return child != nullptr && child->OnDrawItem(item);
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        // A child that returns no brush leaves the colour to the parent's default handling.
        if (WindowObject* child = ObjectOf(reinterpret_cast<HWND>(lParam))) {
            if (HBRUSH brush = child->OnControlColor(reinterpret_cast<HDC>(wParam))) {
                result = reinterpret_cast<LRESULT>(brush);
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

LRESULT WindowObject::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (message == WM_NCDESTROY) {
        // The class's handler runs first, while the subclass is still in place. The link is
        // removed only afterwards, so later messages reach DefWindowProc or the restored procedure
        // instead of this object.
        result = Default(message, wParam, lParam);
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        if (native_ != nullptr) {
            SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(native_));
        }
        hwnd_ = nullptr;
        Destroyed();
        return result;
    }
    // No exception may cross the system's frames.
    detail::Guarded([&] {
        if (!Reflect(message, wParam, lParam, result)) {
            result = OnMessage(message, wParam, lParam);
        }
    });
    return result;
}

// Both the toolkit's own classes and subclassed controls use ObjectProc, so this test accepts
// exactly those windows.
WindowObject* ObjectOf(HWND window) noexcept {
    if (window == nullptr ||
        GetWindowLongPtrW(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&ObjectProc)) {
        return nullptr;
    }
    return reinterpret_cast<WindowObject*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK ObjectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        if (auto* object = static_cast<WindowObject*>(create->lpCreateParams)) {
            object->hwnd_ = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
        }
    }
    // The object is read again for every message, so a window whose link is cleared falls back to
    // DefWindowProc.
    auto* object = reinterpret_cast<WindowObject*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (object == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return object->Dispatch(message, wParam, lParam);
}

} // namespace vcl::win32
