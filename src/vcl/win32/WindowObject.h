#pragma once

// A window and the object that holds its state: the window reaches the object
// through GWLP_USERDATA, and one window procedure, ObjectProc, serves every
// window of the toolkit, its own classes' and the native controls it
// subclasses alike. A parent reflects its children's notifications (command,
// owner drawing, colours) to the child's own object, so that a group box
// passes them on as a form does.

#include <windows.h>

#include <string_view>

namespace vcl::win32 {

class WindowObject {
public:
    WindowObject() = default;
    WindowObject(const WindowObject&) = delete;
    WindowObject& operator=(const WindowObject&) = delete;
    virtual ~WindowObject();

    HWND Handle() const noexcept { return hwnd_; }

    // The child's notification (WM_COMMAND's code), owner drawing and
    // colours, as its parent reflects them.
    virtual void OnCommand(WORD /*code*/) {}
    virtual bool OnDrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
    virtual HBRUSH OnControlColor(HDC /*dc*/) { return nullptr; }

protected:
    // A window of one of the toolkit's own classes (registered on first use);
    // `menu` the menu bar of a top-level window.
    HWND CreateOwn(const wchar_t* className, DWORD exStyle, DWORD style, const RECT& place,
                   HWND parent, std::wstring_view text, HMENU menu = nullptr);
    // A native control, subclassed.
    HWND CreateNative(const wchar_t* className, DWORD exStyle, DWORD style, const RECT& place,
                      HWND parent, std::wstring_view text);
    void DestroyHandle() noexcept;

    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The class's own handling: the native control's, or DefWindowProc.
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
    // The window is gone (destroyed with its parent, or by DestroyHandle).
    virtual void Destroyed() {}

private:
    friend LRESULT CALLBACK ObjectProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    bool Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    HWND hwnd_ = nullptr;
    WNDPROC native_ = nullptr;
};

// The object of one of the toolkit's windows; nullptr for any other window
// (a message box's, another program's).
WindowObject* ObjectOf(HWND window) noexcept;

LRESULT CALLBACK ObjectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace vcl::win32
