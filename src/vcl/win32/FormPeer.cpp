// The Win32 peers of a form and of its menu bar.

#include "vcl/Application.h"
#include "vcl/Backend.h"
#include "vcl/Form.h"
#include "vcl/Menus.h"
#include "vcl/detail/EventTrap.h"
#include "vcl/win32/ControlWindow.h"
#include "vcl/win32/Handles.h"
#include "vcl/win32/MenuPeer.h"
#include "vcl/win32/Messages.h"
#include "vcl/win32/OtherWindowsDisabled.h"
#include "vcl/win32/Win32Text.h"

#include <optional>
#include <vector>

namespace vcl {

namespace win32 {

MenuPeer::MenuPeer(TMainMenu& menu) : menu_(menu), bar_(CreateMenu()) {
    MENUINFO info{};
    info.cbSize = sizeof info;
    info.fMask = MIM_MENUDATA;
    info.dwMenuData = reinterpret_cast<ULONG_PTR>(this);
    SetMenuInfo(bar_, &info);
}

MenuPeer::~MenuPeer() {
    if (window_ != nullptr && IsWindow(window_) && GetMenu(window_) == bar_) {
        SetMenu(window_, nullptr);
    }
    DestroyMenu(bar_);
}

void MenuPeer::SetItems(const std::vector<std::string>& texts) {
    while (GetMenuItemCount(bar_) > 0) {
        DeleteMenu(bar_, 0, MF_BYPOSITION);
    }
    UINT id = 1;
    for (const std::string& text : texts) {
        AppendMenuW(bar_, MF_STRING, id++, Wide(text).c_str());
    }
    if (window_ != nullptr) {
        DrawMenuBar(window_);
    }
}

void MenuPeer::Choose(UINT id) {
    const auto& items = menu_.Items();
    if (id >= 1 && id <= items.size()) {
        items[id - 1]->Click();
    }
}

MenuPeer* MenuPeer::Of(HMENU bar) noexcept {
    MENUINFO info{};
    info.cbSize = sizeof info;
    info.fMask = MIM_MENUDATA;
    if (bar == nullptr || GetMenuInfo(bar, &info) == 0) {
        return nullptr;
    }
    return reinterpret_cast<MenuPeer*>(info.dwMenuData);
}

} // namespace win32

namespace backend {

namespace {

using win32::ControlWindow;
using win32::ObjectOf;

class FormPeer : public win32::Win32Peer<TFormPeer> {
public:
    // The window waits until the form needs it (Realize): a form is loaded
    // hidden, and its window is then made once, at its final frame, place and
    // size, with its menu and its controls; a form never shown (the About
    // dialog until it is opened) costs no window.
    explicit FormPeer(TForm& form) : Win32Peer(form), form_(form) {}
    ~FormPeer() override {
        Unlink();
        if (Handle() != nullptr) {
            ::SetMenu(Handle(), nullptr); // the menu's peer destroys its bar
        }
    }

    void Realize() override {
        if (Handle() != nullptr) {
            return;
        }
        // The screen's ratio: the window's is not known before it exists.
        const double ratio = win32::RatioOf(nullptr);
        HMENU menu = menu_ != nullptr && IsMenu(menu_) != 0 ? menu_ : nullptr;
        const DWORD style = Style() | (ShownEnabled() ? 0u : static_cast<DWORD>(WS_DISABLED));
        RECT frame = ClientFrame(ratio, menu != nullptr);
        const int width = frame.right - frame.left;
        const int height = frame.bottom - frame.top;
        const RECT place = placed_ ? RECT{left_, top_, left_ + width, top_ + height}
                                   : RECT{CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT + width,
                                          CW_USEDEFAULT + height};
        if (CreateOwn(L"PaliwexForm", ExStyle(), style, place, nullptr, win32::Wide(ShownText()),
                      menu) == nullptr) {
            return;
        }
        if (auto* bar = win32::MenuPeer::Of(menu)) {
            bar->ShownBy(Handle());
        }
        if (Ratio() != ratio) {
            SetClientSize(clientWidth_, clientHeight_); // made on a screen of another density
        } else {
            FitWrappedMenu(ratio, frame);
        }
        CreateChildren();
    }

    void SetBounds(const TBounds& bounds) override {
        placed_ = true;
        left_ = bounds.Left;
        top_ = bounds.Top;
        if (Handle() == nullptr) {
            return; // given to the window as it is made
        }
        // The frame's top-left corner on the screen; the size follows the
        // client area.
        SetWindowPos(Handle(), nullptr, bounds.Left, bounds.Top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void SetVisible(bool visible) override {
        if (!visible) {
            // A modal form gives the other windows back before it goes: hidden
            // while they are disabled, it would leave the activation to no one.
            GiveBack();
            if (Handle() != nullptr) {
                ShowWindow(Handle(), SW_HIDE);
            }
            return;
        }
        Realize();
        ShowWindow(Handle(), ShowCommand());
        UpdateWindow(Handle());
    }

    void SetCaption(std::string_view caption) override { ShowText(caption); }

    void SetClientSize(int width, int height) override {
        clientWidth_ = width;
        clientHeight_ = height;
        if (Handle() == nullptr) {
            return; // the window is made at that size
        }
        const double ratio = Ratio();
        const RECT frame = ClientFrame(ratio, GetMenu(Handle()) != nullptr);
        SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        FitWrappedMenu(ratio, frame);
    }

    void SetMenu(TMenuPeer* menu) override {
        auto* bar = dynamic_cast<win32::MenuPeer*>(menu);
        menu_ = bar != nullptr ? bar->Handle() : nullptr;
        if (Handle() == nullptr) {
            return; // given to the window as it is made
        }
        if (auto* shown = win32::MenuPeer::Of(GetMenu(Handle()))) {
            shown->ShownBy(nullptr);
        }
        ::SetMenu(Handle(), bar != nullptr ? bar->Handle() : nullptr);
        if (bar != nullptr) {
            bar->ShownBy(Handle());
        }
    }

    void SetFrame(const TWindowFrame& frame) override {
        frame_ = frame;
        if (Handle() == nullptr) {
            return; // the window is made with it
        }
        SetWindowLongPtrW(Handle(), GWL_STYLE, static_cast<LONG_PTR>(Style()));
        SetWindowLongPtrW(Handle(), GWL_EXSTYLE, static_cast<LONG_PTR>(ExStyle()));
        SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        SetClientSize(clientWidth_, clientHeight_);
    }

    void Activate() override {
        if (IsWindowVisible(Handle()) && !IsIconic(Handle())) {
            SetForegroundWindow(Handle());
            SetActiveWindow(Handle());
        }
    }

    TWinControl* FocusedControl() const override {
        HWND focus = GetFocus();
        if (focus == nullptr || !IsChild(Handle(), focus)) {
            focus = remembered_;
        }
        auto* window = dynamic_cast<ControlWindow*>(ObjectOf(focus));
        return window != nullptr && IsChild(Handle(), focus)
                   ? dynamic_cast<TWinControl*>(window->Control())
                   : nullptr;
    }

    double PixelRatio() const override { return Ratio(); }

    void BeginModal(const TForm* owner) override {
        Realize();
        previous_ = GetActiveWindow();
        // Owned by the window it opens over, the system keeps it above that
        // one and minimises the two together.
        HWND over = previous_ != nullptr && previous_ != Handle() ? previous_
                    : owner != nullptr                            ? win32::WindowOf(*owner)
                                                                  : nullptr;
        if (over != nullptr && over != Handle() && IsWindowVisible(over)) {
            SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(over));
        }
        disabled_.emplace(Handle());
    }

    void EndModal() override {
        GiveBack();
        SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, 0);
        // What the form covered is drawn again at once.
        if (previous_ != nullptr && IsWindow(previous_)) {
            RedrawWindow(previous_, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        }
        previous_ = nullptr;
    }

    HWND ClientWindow() const override { return Handle(); }

protected:
    Kind WindowKind() const override { return {L"PaliwexForm", Style(), ExStyle(), true}; }

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_COMMAND:
            return Command(wParam, lParam);
        case WM_ERASEBKGND:
            return EraseFace(reinterpret_cast<HDC>(wParam));
        case WM_CLOSE:
            return CloseAsked();
        case WM_ACTIVATE:
            return Activated(LOWORD(wParam) != WA_INACTIVE, wParam, lParam);
        case win32::kRestoreFocus:
            return RestoreFocus() ? 1 : 0;
        case win32::kRememberFocus:
            return Remember(reinterpret_cast<HWND>(wParam), lParam != 0);
        case WM_DPICHANGED:
            return DpiChanged(*reinterpret_cast<const RECT*>(lParam));
        default:
            return Win32Peer::OnMessage(message, wParam, lParam);
        }
    }

private:
    DWORD Style() const {
        DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
        if (frame_.CloseBox) {
            style |= WS_SYSMENU;
        }
        if (frame_.MinimizeBox) {
            style |= WS_MINIMIZEBOX;
        }
        return style;
    }
    DWORD ExStyle() const { return frame_.Dialog ? WS_EX_DLGMODALFRAME : 0; }

    // The frame around the client area at `ratio`.
    RECT ClientFrame(double ratio, bool menu) const {
        RECT frame{0, 0, win32::ToDevice(clientWidth_, ratio),
                   win32::ToDevice(clientHeight_, ratio)};
        AdjustWindowRectEx(&frame, Style(), menu ? TRUE : FALSE, ExStyle());
        return frame;
    }

    // A menu bar that wraps onto two lines is taller than the one the frame
    // was computed for.
    void FitWrappedMenu(double ratio, const RECT& frame) {
        RECT client{};
        GetClientRect(Handle(), &client);
        const int missing = win32::ToDevice(clientHeight_, ratio) - (client.bottom - client.top);
        if (missing > 0) {
            SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left,
                         frame.bottom - frame.top + missing,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }

    // The main form's first showing follows the show command the process was
    // started with: maximised, minimised without activation, or normal.
    int ShowCommand() {
        const bool first = !shownBefore_;
        shownBefore_ = true;
        if (!first || Application == nullptr || Application->MainForm() != &form_) {
            return SW_SHOW;
        }
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        GetStartupInfoW(&startup);
        if ((startup.dwFlags & STARTF_USESHOWWINDOW) != 0) {
            switch (startup.wShowWindow) {
            case SW_SHOWMAXIMIZED:
                return SW_SHOWMAXIMIZED;
            case SW_SHOWMINNOACTIVE:
                return SW_SHOWMINNOACTIVE;
            default:
                break;
            }
        }
        return SW_SHOWNORMAL;
    }

    LRESULT Command(WPARAM wParam, LPARAM lParam) {
        if (lParam == 0 && HIWORD(wParam) == 0) {
            if (auto* bar = win32::MenuPeer::Of(GetMenu(Handle()))) {
                bar->Choose(LOWORD(wParam));
            }
            return 0;
        }
        return Win32Peer::OnMessage(WM_COMMAND, wParam, lParam);
    }

    LRESULT EraseFace(HDC dc) {
        RECT client{};
        GetClientRect(Handle(), &client);
        FillRect(dc, &client, OnControlColor(dc));
        return TRUE;
    }

    // Closing in any way the desktop offers asks the form to close.
    LRESULT CloseAsked() {
        if (auto* form = static_cast<TForm*>(Control())) {
            form->Close();
        }
        return 0;
    }

    // The focus goes back to the control that had it, or that the form gave
    // it while hidden.
    LRESULT Activated(bool active, WPARAM wParam, LPARAM lParam) {
        if (!active) {
            if (HWND focus = GetFocus(); focus != nullptr && IsChild(Handle(), focus)) {
                remembered_ = focus;
                rememberedByKeyboard_ = false;
            }
            return Win32Peer::OnMessage(WM_ACTIVATE, wParam, lParam);
        }
        if (RestoreFocus()) {
            return 0;
        }
        return Win32Peer::OnMessage(WM_ACTIVATE, wParam, lParam);
    }

    // The windows disabled for the modal showing are enabled again, and the one
    // that was active before gets the activation and its focused control.
    void GiveBack() {
        disabled_.reset();
        if (previous_ != nullptr && IsWindow(previous_) && IsWindowVisible(previous_)) {
            SetActiveWindow(previous_);
            if (GetFocus() == nullptr) {
                SendMessageW(previous_, win32::kRestoreFocus, 0, 0);
            }
        }
    }

    bool RestoreFocus() {
        if (remembered_ == nullptr || !IsChild(Handle(), remembered_) ||
            !IsWindowVisible(remembered_) || !IsWindowEnabled(remembered_) || IsIconic(Handle())) {
            return false;
        }
        ::SetFocus(remembered_);
        if (rememberedByKeyboard_) {
            SendMessageW(remembered_, EM_SETSEL, 0, -1);
            rememberedByKeyboard_ = false;
        }
        return true;
    }

    LRESULT Remember(HWND window, bool byKeyboard) {
        remembered_ = window;
        rememberedByKeyboard_ = byKeyboard;
        return 0;
    }

    // Moved to a screen of another pixel density: every control's place and
    // font again at the new ratio, then the form is told.
    LRESULT DpiChanged(const RECT& suggested) {
        SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SetClientSize(clientWidth_, clientHeight_);
        EnumChildWindows(
            Handle(),
            [](HWND child, LPARAM) -> BOOL {
                if (auto* window = dynamic_cast<ControlWindow*>(ObjectOf(child))) {
                    window->Rescale();
                }
                return TRUE;
            },
            0);
        RefreshFont();
        if (auto* form = static_cast<TForm*>(Control())) {
            form->ScreenChanged();
        }
        return 0;
    }

    TForm& form_;
    TWindowFrame frame_;
    HMENU menu_ = nullptr; // until the window is made
    bool placed_ = false;  // given a place, else the system's
    int left_ = 0;
    int top_ = 0;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    bool shownBefore_ = false;
    HWND remembered_ = nullptr;
    bool rememberedByKeyboard_ = false;
    HWND previous_ = nullptr;
    std::optional<win32::OtherWindowsDisabled> disabled_;
};

} // namespace

std::unique_ptr<TFormPeer> CreatePeer(TForm& form) {
    return std::make_unique<FormPeer>(form);
}

std::unique_ptr<TMenuPeer> CreatePeer(TMainMenu& menu) {
    return std::make_unique<win32::MenuPeer>(menu);
}

} // namespace backend

} // namespace vcl
