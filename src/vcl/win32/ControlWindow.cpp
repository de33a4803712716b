/*
 * Keeps what a control asks of its window (place, visibility, enabled state, text, colour, cursor)
 * and applies it to the window once one exists, or bakes it into the window's style and size when
 * the window is made. Placing on a parent that has a window makes this one at once; otherwise it
 * waits, and the form's window later makes its children through CreateChildren, after Created has
 * run for each. Places are turned into device pixels at the ratio of the top-level window, and
 * fonts come from SharedFonts. Pointer moves are turned into enter and leave notices to the
 * control, also for disabled child windows the pointer is over.
 */
#include "vcl/win32/ControlWindow.h"

#include "vcl/WinControl.h"
#include "vcl/detail/EventTrap.h"
#include "vcl/win32/FontCache.h"
#include "vcl/win32/Messages.h"
#include "vcl/win32/Win32Text.h"

#include <windowsx.h>

namespace vcl::win32 {

namespace {

// Width and height are converted on their own and added to the converted corner, so a control's
// device size depends only on its own size, not on where it lies.
RECT DeviceRect(const TBounds& b, double ratio) {
    const int left = ToDevice(b.Left, ratio);
    const int top = ToDevice(b.Top, ratio);
    return {left, top, left + ToDevice(b.Width, ratio), top + ToDevice(b.Height, ratio)};
}

} // namespace

ControlWindow::~ControlWindow() {
    // Dropping the control first leaves control_ null for any code run while the window is
    // destroyed, so nothing calls into a control that may be going.
    Unlink();
    DestroyHandle();
}

double ControlWindow::Ratio() const {
    // Before this window exists, the parent's client window decides the ratio; with neither,
    // RatioOf gets nullptr, which the form peer uses for the screen's ratio.
    HWND window = Handle() != nullptr  ? Handle()
                  : parent_ != nullptr ? parent_->ClientWindow()
                                       : nullptr;
    return RatioOf(window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr);
}

void ControlWindow::PlaceOn(ControlWindow* parent) {
    // The parent is kept even when no window can be made yet, so Realize can walk up to the form.
    parent_ = parent;
    if (parent == nullptr || parent->ClientWindow() == nullptr) {
        // Made once it is placed on a window, or with its form's.
        DestroyHandle();
        return;
    }
    // With a window already, the window is moved to the new parent and placed again at that
    // parent's ratio.
    if (Handle() != nullptr) {
        ::SetParent(Handle(), parent->ClientWindow());
        Place();
        return;
    }
    Create(parent->ClientWindow());
    // A later control lies above the earlier ones of its parent. (Made with
    // their form, the windows are made in z-order instead: CreateChildren.)
    if (Handle() != nullptr) {
        SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void ControlWindow::Realize() {
    // Only a form's peer overrides this to make its window; each control passes the request up
    // until it reaches one.
    if (Handle() == nullptr && parent_ != nullptr) {
        parent_->Realize();
    }
}

void ControlWindow::Create(HWND parent) {
    const Kind kind = WindowKind();
    // The visible and enabled states stored before creation go into the style, so the window is
    // made hidden or disabled without a later call.
    const DWORD style = kind.Style | WS_CHILD | WS_CLIPSIBLINGS | (visible_ ? WS_VISIBLE : 0u) |
                        (enabled_ ? 0u : static_cast<DWORD>(WS_DISABLED));
    // This window does not exist yet, so the ratio is taken from the parent's top-level window.
    const RECT place = DeviceRect(bounds_, RatioOf(GetAncestor(parent, GA_ROOT)));
    const std::wstring text = Wide(text_);
    HWND window = kind.Own ? CreateOwn(kind.ClassName, kind.ExStyle, style, place, parent, text)
                           : CreateNative(kind.ClassName, kind.ExStyle, style, place, parent, text);
    // On failure nothing else is set up; Handle() stays null and later calls only store state.
    if (window == nullptr) {
        return;
    }
    // No redraw is asked for here, because the window has not been painted yet.
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(ShownFont()), FALSE);
    Created();
    CreateChildren();
}

void ControlWindow::CreateChildren() {
    auto* container = dynamic_cast<TWinControl*>(control_);
    if (container == nullptr) {
        return;
    }
    // A window made lies beneath its siblings made before, so the top one is
    // made first: the windowed controls, a later one above an earlier one,
    // then the graphic ones, which lie beneath every windowed sibling.
    const auto& controls = container->Controls();
    // With windowed children A, B and C in that order, C is made first, then B beneath it, then A
    // beneath B; only after all three are the graphic children made, beneath A.
    for (const bool windowed : {true, false}) {
        for (auto child = controls.rbegin(); child != controls.rend(); ++child) {
            ControlWindow* window = WindowOfPeer((*child)->Peer());
            if (window != nullptr && window->Handle() == nullptr &&
                (*child)->IsWindowed() == windowed) {
                // The parent is set here too, because PlaceOn stored it only when it was called; a
                // child without a window is skipped.
                window->parent_ = this;
                window->Create(ClientWindow());
            }
        }
    }
}

void ControlWindow::PlaceUnder(ControlWindow& sibling) {
    // Without both windows nothing happens: the order is then the one CreateChildren makes.
    if (Handle() != nullptr && sibling.Handle() != nullptr) {
        SetWindowPos(Handle(), sibling.Handle(), 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void ControlWindow::Move(const TBounds& bounds) {
    // Without a window, equal bounds are still stored, and the window will be made at them.
    if (bounds == bounds_ && Handle() != nullptr) {
        return; // made there already, or moved there
    }
    bounds_ = bounds;
    Place();
}

void ControlWindow::Place() {
    if (Handle() != nullptr) {
        const RECT place = DeviceRect(bounds_, Ratio());
        MoveWindow(Handle(), place.left, place.top, place.right - place.left,
                   place.bottom - place.top, TRUE);
    }
}

void ControlWindow::Show(bool visible) {
    visible_ = visible;
    if (Handle() != nullptr) {
        // The window is shown without being activated.
        ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE);
    }
}

void ControlWindow::Enable(bool enabled) {
    enabled_ = enabled;
    if (Handle() != nullptr) {
        EnableWindow(Handle(), enabled ? TRUE : FALSE);
    }
}

void ControlWindow::ShowText(std::string_view text) {
    // The text is stored so that Create can give it to a window made later.
    text_ = text;
    if (Handle() != nullptr) {
        ::SetWindowTextW(Handle(), Wide(text).c_str());
    }
}

void ControlWindow::RefreshFont() {
    if (Handle() != nullptr) {
        // The same font again (a parent's change its children take, a
        // colour) is not set again: a native control measures it anew.
        HFONT font = ShownFont();
        if (reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)) != font) {
            SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        }
        // Invalidated even when the font is unchanged, so a colour change is repainted too.
        InvalidateRect(Handle(), nullptr, TRUE);
    }
    if (control_ == nullptr) {
        return;
    }
    TControl* control = control_;
    detail::Guarded([control] { control->ShownFontChanged(); });
    if (auto* container = dynamic_cast<TWinControl*>(control)) {
        // Only children that take their parent's font are refreshed, and each one recurses into
        // its own children in turn.
        for (TControl* child : container->Controls()) {
            if (ControlWindow* window = WindowOfPeer(child->Peer());
                window != nullptr && child->ParentFont()) {
                window->RefreshFont();
            }
        }
    }
}

void ControlWindow::Recolor(TColor color) {
    // The new colour takes effect at the next paint, through OnControlColor's brush.
    color_ = color;
    Repaint();
}

void ControlWindow::Focus(bool byKeyboard) {
    // RealHandle makes the form's window first if it has none yet.
    HWND window = RealHandle();
    if (window == nullptr) {
        return;
    }
    HWND root = GetAncestor(window, GA_ROOT);
    // The focus is set only in a visible, active top-level window; otherwise the byKeyboard flag
    // travels as lParam, so the form can select the text once it sets the focus.
    if (IsWindowVisible(root) && GetActiveWindow() == root) {
        ::SetFocus(window);
        if (byKeyboard) {
            SelectAll();
        }
    } else {
        // The form gives it the focus when it is next activated.
        SendMessageW(root, kRememberFocus, reinterpret_cast<WPARAM>(window), byKeyboard);
    }
}

void ControlWindow::Repaint() const {
    if (Handle() != nullptr) {
        InvalidateRect(Handle(), nullptr, TRUE);
    }
}

TSize ControlWindow::MeasureText(std::string_view text) const {
    // Measured in device pixels with the font shown at this window's ratio, then turned back into
    // the forms' pixels.
    const SIZE size = SharedFonts().Extent(ShownFont(), Wide(text));
    const double ratio = Ratio();
    return {FromDevice(size.cx, ratio), FromDevice(size.cy, ratio)};
}

int ControlWindow::MeasureHeight(const TFont& font) const {
    const double ratio = Ratio();
    // This uses the font passed in, not the shown one, through the cache's stored metrics.
    return FromDevice(SharedFonts().Metrics(font, ratio).tmHeight, ratio);
}

HFONT ControlWindow::ShownFont() const {
    // font_ is refreshed while the control exists, so once it is unlinked, the window keeps the
    // font it last showed.
    if (control_ != nullptr) {
        font_ = control_->Font();
    }
    return SharedFonts().Font(font_, Ratio());
}

void ControlWindow::Rescale() {
    // The place comes first, so the window already has its new size when the font changes.
    Place();
    RefreshFont();
}

LRESULT ControlWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEMOVE: {
        TrackMouse();
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // Every move also follows the disabled windows beneath the pointer, so their controls are
        // told when the pointer enters or leaves them.
        FollowDisabled(&at);
        break;
    }
    case WM_MOUSELEAVE:
        // The disabled window followed is left before this one, so its control gets its leave
        // notice first.
        FollowDisabled(nullptr);
        PointerLeft();
        break;
    case WM_SETCURSOR:
        // Only the hand pointer over the client area is handled; returning TRUE keeps the default
        // handler from setting its own cursor.
        if (cursor_ == TCursor::crHandPoint && LOWORD(lParam) == HTCLIENT) {
            ::SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    default:
        break;
    }
    return Default(message, wParam, lParam);
}

void ControlWindow::TrackMouse() {
    // Leave tracking is armed once per entry; PointerLeft clears mouseInside_, so the next move
    // arms it again.
    if (mouseInside_) {
        return;
    }
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = Handle();
    TrackMouseEvent(&track);
    PointerEntered();
}

void ControlWindow::PointerEntered() {
    if (mouseInside_) {
        return;
    }
    mouseInside_ = true;
    if (TControl* control = control_) {
        control->MouseEnter();
    }
}

void ControlWindow::PointerLeft() {
    if (!mouseInside_) {
        return;
    }
    mouseInside_ = false;
    if (TControl* control = control_) {
        control->MouseLeave();
    }
}

void ControlWindow::FollowDisabled(const POINT* at) {
    // Down the windows at the point, the topmost each time, to a disabled
    // one: the enabled ones passed let the pointer through (a group box).
    HWND under = nullptr;
    if (at != nullptr) {
        POINT screen = *at;
        ClientToScreen(Handle(), &screen);
        // Each pass converts the screen point into the current parent's client area and descends
        // to the topmost visible child there.
        for (HWND parent = Handle();;) {
            POINT point = screen;
            ScreenToClient(parent, &point);
            HWND child = ChildWindowFromPointEx(parent, point, CWP_SKIPINVISIBLE);
            // nullptr means the point is outside this parent, and the parent itself means no child
            // lies at the point.
            if (child == nullptr || child == parent) {
                break;
            }
            if (IsWindowEnabled(child) == 0) {
                under = child;
                break;
            }
            parent = child;
        }
    }
    // Only a window backed by a ControlWindow counts; any other window is treated as nothing under
    // the pointer.
    auto* entered = dynamic_cast<ControlWindow*>(ObjectOf(under));
    if (entered == nullptr) {
        under = nullptr;
    }
    if (under == disabledUnder_) {
        return;
    }
    if (auto* left = dynamic_cast<ControlWindow*>(ObjectOf(disabledUnder_))) {
        left->PointerLeft();
    }
    disabledUnder_ = under;
    if (entered != nullptr) {
        entered->PointerEntered();
    }
}

HBRUSH ControlWindow::OnControlColor(HDC dc) {
    // After unlinking there is no font to read, so the text takes the system's window-text colour.
    const TColor text = control_ != nullptr ? control_->Font().Color : clWindowText;
    SetTextColor(dc, ColorRef(text));
    SetBkColor(dc, ColorRef(color_));
    return brush_.Of(color_);
}

void ControlWindow::Destroyed() {
    // Reset without notices, so a window made again starts tracking from scratch.
    mouseInside_ = false;
    disabledUnder_ = nullptr;
}

} // namespace vcl::win32
