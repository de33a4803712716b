#pragma once

// The window behind a control: it knows its control (until the control goes),
// keeps what the control told it while it has no window yet, and is made when
// it is placed on a parent that has one. A form's window is made when the form
// first needs it (shown, or its window asked for), and its controls' with it,
// each once at its final place, style and font and in z-order, so that no
// call after creation re-places, restacks or repaints them. Places and sizes
// are the forms' pixels, turned into the screen's device pixels here.

#include "vcl/Control.h"
#include "vcl/Peer.h"
#include "vcl/win32/Win32Graphics.h"
#include "vcl/win32/WindowObject.h"

#include <string>
#include <string_view>

namespace vcl::win32 {

class ControlWindow : public WindowObject {
public:
    explicit ControlWindow(TControl& control) : control_(&control) {}
    ~ControlWindow() override;

    // The control shown, nullptr once it went.
    TControl* Control() const noexcept { return control_; }
    // The window that holds the controls placed on this one.
    virtual HWND ClientWindow() const { return Handle(); }
    // Device pixels per pixel of the forms.
    double Ratio() const;

    void PlaceOn(ControlWindow* parent);
    // Makes the window of the form the control lies on, if it has none yet,
    // and with it the windows of the form's controls.
    virtual void Realize();
    // The window, made first if it waits for its form's.
    HWND RealHandle() {
        Realize();
        return Handle();
    }
    void PlaceUnder(ControlWindow& sibling);
    void Move(const TBounds& bounds);
    void Show(bool visible);
    void Enable(bool enabled);
    void ShowText(std::string_view text);
    // The control's shown font changed: its own, or its parent's, which its
    // children without a font of their own take too.
    void RefreshFont();
    void Recolor(TColor color);
    void SetPointer(TCursor cursor) { cursor_ = cursor; }
    // The pointer's shape over the window.
    TCursor Pointer() const noexcept { return cursor_; }
    void Focus(bool byKeyboard);
    bool HasFocus() const { return Handle() != nullptr && GetFocus() == Handle(); }
    void Repaint() const;
    TSize MeasureText(std::string_view text) const;
    int MeasureHeight(const TFont& font) const;
    // The font the window shows, the control's at the window's ratio; shared
    // and kept (FontCache), so never deleted under the window.
    HFONT ShownFont() const;
    // The control's place again at the screen's pixel ratio, and its font.
    void Rescale();

protected:
    struct Kind {
        const wchar_t* ClassName;
        DWORD Style;
        DWORD ExStyle = 0;
        bool Own = false; // a class of the toolkit's, not a native control
    };
    virtual Kind WindowKind() const = 0;
    // The window exists: the kind's own state goes to it.
    virtual void Created() {}
    // Entered from the keyboard (an edit selects its text).
    virtual void SelectAll() {}

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnControlColor(HDC dc) override;
    void Destroyed() override;

    void Unlink() noexcept { control_ = nullptr; }
    TColor BackColor() const noexcept { return color_; }
    // The text the window shows, kept while it has no window.
    const std::string& ShownText() const noexcept { return text_; }
    bool ShownEnabled() const noexcept { return enabled_; }
    // Makes the windows of the controls placed on this one that have none.
    void CreateChildren();

private:
    void Create(HWND parent);
    // The window at `bounds_` at the window's ratio.
    void Place();
    void TrackMouse();
    // The pointer's notices to the control: it came over the window, it left.
    void PointerEntered();
    void PointerLeft();
    // The pointer passes through a disabled control's window to the one
    // beneath (this one, at `at` of its client area): the control under it
    // is told all the same. nullptr: the pointer left this window.
    void FollowDisabled(const POINT* at);

    TControl* control_;
    ControlWindow* parent_ = nullptr;
    TBounds bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string text_;
    TColor color_ = clBtnFace;
    TCursor cursor_ = TCursor::crDefault;
    bool mouseInside_ = false;
    HWND disabledUnder_ = nullptr; // the disabled control's that the pointer is over
    ColorBrush brush_;
    // The control's font when last shown: the window's still once the control went.
    mutable TFont font_;
};

// The window of a control's peer.
inline ControlWindow* WindowOfPeer(const TControlPeer& peer) {
    return dynamic_cast<ControlWindow*>(const_cast<TControlPeer*>(&peer));
}

// A peer of interface `Interface` shown by one window: what every control
// does, the kinds adding their own.
template <class Interface> class Win32Peer : public Interface, public ControlWindow {
public:
    using ControlWindow::ControlWindow;

    void SetParent(TControlPeer* parent) override {
        PlaceOn(parent != nullptr ? WindowOfPeer(*parent) : nullptr);
    }
    void StackUnder(TControlPeer& sibling) override {
        if (ControlWindow* window = WindowOfPeer(sibling)) {
            PlaceUnder(*window);
        }
    }
    void SetBounds(const TBounds& bounds) override { Move(bounds); }
    void SetVisible(bool visible) override { Show(visible); }
    void SetEnabled(bool enabled) override { Enable(enabled); }
    void SetCaption(std::string_view /*caption*/) override {}
    void SetFont(const TFont& /*font*/) override { RefreshFont(); }
    void SetColor(TColor color) override { Recolor(color); }
    void SetCursor(TCursor cursor) override { SetPointer(cursor); }
    // A window carries no name on Windows: the system's accessible objects
    // read the windows' texts.
    void SetName(std::string_view /*name*/) override {}
    void SetAccessibleName(std::string_view /*name*/) override {}
    void SetFocusable(bool /*focusable*/) override {}
    void SetFocus(bool byKeyboard) override { Focus(byKeyboard); }
    bool Focused() const override { return HasFocus(); }
    void Invalidate() override { Repaint(); }
    TSize TextExtent(std::string_view text) const override { return MeasureText(text); }
    int TextHeight(const TFont& font) const override { return MeasureHeight(font); }
};

} // namespace vcl::win32
