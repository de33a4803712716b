// The Win32 application behind TApplication: a hidden top-level window (it
// hears the system's announcements and runs posted calls), the message loop
// with the forms' keyboard handling before dispatch, nested loops, and the
// process's own facts.

#include "vcl/Application.h"
#include "vcl/Backend.h"
#include "vcl/Form.h"
#include "vcl/RegionalSettings.h"
#include "vcl/detail/EventTrap.h"
#include "vcl/detail/FormKeys.h"
#include "vcl/win32/ControlWindow.h"
#include "vcl/win32/MessageLoop.h"
#include "vcl/win32/Messages.h"
#include "vcl/win32/Win32Text.h"

#include <deque>
#include <string>

namespace vcl::backend {

namespace {

using win32::ObjectOf;

TShiftState ShiftNow() {
    TShiftState shift = 0;
    shift |= (GetKeyState(VK_SHIFT) & 0x8000) != 0 ? ssShift : 0u;
    shift |= (GetKeyState(VK_CONTROL) & 0x8000) != 0 ? ssCtrl : 0u;
    shift |= (GetKeyState(VK_MENU) & 0x8000) != 0 ? ssAlt : 0u;
    shift |=
        (GetKeyState(VK_LWIN) & 0x8000) != 0 || (GetKeyState(VK_RWIN) & 0x8000) != 0 ? ssMeta : 0u;
    return shift;
}

TKey KeyOf(const MSG& message) {
    switch (message.wParam) {
    case VK_TAB:
        return TKey::Tab;
    case VK_RETURN:
        // The keypad's Enter is the extended Return.
        return (message.lParam & (1 << 24)) != 0 ? TKey::Enter : TKey::Return;
    case VK_ESCAPE:
        return TKey::Escape;
    case VK_LEFT:
        return TKey::Left;
    case VK_UP:
        return TKey::Up;
    case VK_RIGHT:
        return TKey::Right;
    case VK_DOWN:
        return TKey::Down;
    default:
        return TKey::None;
    }
}

// The form's share of a key pressed on one of its controls, before the
// control sees it (FormKeyPress). True when the key was the form's.
bool FormKey(const MSG& message) {
    if (message.message != WM_KEYDOWN) {
        return false;
    }
    auto* window = dynamic_cast<win32::ControlWindow*>(ObjectOf(message.hwnd));
    auto* control = window != nullptr ? dynamic_cast<TWinControl*>(window->Control()) : nullptr;
    TForm* form = control != nullptr ? control->Form() : nullptr;
    if (form == nullptr) {
        return false;
    }
    const TShiftState shift = ShiftNow();
    const TKey key = KeyOf(message);
    if (key == TKey::None) {
        return false;
    }
    TWinControl* focused = control != form ? control : nullptr;
    // A key whose handler failed was the form's all the same.
    bool consumed = true;
    detail::Guarded([&] { consumed = detail::FormKeyPress(*form, focused, key, shift); });
    return consumed;
}

// Takes and handles one message; false when it was the quit message, whose
// exit code goes to `quitCode`.
bool HandleOneMessage(int& quitCode) {
    MSG message{};
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) {
        quitCode = got == 0 ? static_cast<int>(message.wParam) : 0;
        return false;
    }
    win32::HandleMessage(message);
    return true;
}

// The application window: zero size, never shown; top-level, so that the
// system's broadcasts reach it.
class ApplicationWindow : public win32::WindowObject {
public:
    explicit ApplicationWindow(TApplication& application) : application_(application) {
        CreateOwn(L"PaliwexApplication", WS_EX_TOOLWINDOW, WS_POPUP, RECT{0, 0, 0, 0}, nullptr,
                  L"");
    }

    void Post(std::function<void()> call) {
        calls_.push_back(std::move(call));
        PostMessageW(Handle(), win32::kRunPosted, 0, 0);
    }

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case win32::kRunPosted:
            return RunPosted();
        case WM_SETTINGCHANGE:
            return SettingChanged(lParam);
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            return SessionEnded(wParam != FALSE);
        default:
            return Default(message, wParam, lParam);
        }
    }

private:
    LRESULT RunPosted() {
        if (calls_.empty()) {
            return 0;
        }
        std::function<void()> call = std::move(calls_.front());
        calls_.pop_front();
        detail::Guarded(call);
        return 0;
    }

    static LRESULT SettingChanged(LPARAM lParam) {
        const auto* area = reinterpret_cast<const wchar_t*>(lParam);
        if (area != nullptr && std::wstring_view(area) == L"intl") {
            ReadRegionalSettings();
        }
        return 0;
    }

    // The process ends once this returns: the loops end with it.
    LRESULT SessionEnded(bool ending) {
        if (ending) {
            application_.SetTerminated();
            application_.Terminate();
        }
        return 0;
    }

    TApplication& application_;
    std::deque<std::function<void()>> calls_;
};

class Win32Platform : public TPlatform {
public:
    explicit Win32Platform(TApplication& application) : window_(application) {
        ReadRegionalSettings();
    }

    void Run() override {
        int quitCode = 0;
        while (HandleOneMessage(quitCode)) {
        }
    }

    void Post(std::function<void()> call) override { window_.Post(std::move(call)); }

    void ExitLoops() override { PostQuitMessage(0); }

private:
    ApplicationWindow window_;
};

class Win32EventLoop : public TEventLoop {
public:
    void Exec() override {
        done_ = false;
        int quitCode = 0;
        while (!done_) {
            if (!HandleOneMessage(quitCode)) {
                // Every loop ends: the one below takes the quit message too.
                PostQuitMessage(quitCode);
                break;
            }
        }
    }

    void Quit() override {
        done_ = true;
        PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0); // wakes the loop
    }

private:
    bool done_ = false;
};

} // namespace

std::unique_ptr<TPlatform> StartPlatform(int& /*argc*/, char** /*argv*/,
                                         TApplication& application) {
    return std::make_unique<Win32Platform>(application);
}

std::unique_ptr<TEventLoop> CreateEventLoop() {
    return std::make_unique<Win32EventLoop>();
}

void ReleaseMouse() {
    if (HWND capture = GetCapture()) {
        SendMessageW(capture, WM_CANCELMODE, 0, 0);
    }
}

// A desktop is always there.
void RequireDisplay() {}

bool AnswersCommandLine() {
    return false;
}

std::string ModuleName() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return "paliwex.exe";
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const size_t slash = path.find_last_of(L"\\/");
    return win32::Utf8(slash == std::wstring::npos ? path : path.substr(slash + 1));
}

const void* ModuleAddress(const void* address) {
    HMODULE module = nullptr;
    if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                               GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<LPCWSTR>(address), &module) != 0 &&
        module != nullptr) {
        return reinterpret_cast<const void*>(static_cast<const char*>(address) -
                                             reinterpret_cast<const char*>(module));
    }
    return address;
}

} // namespace vcl::backend

namespace vcl::win32 {

void HandleMessage(const MSG& message) {
    if (!backend::FormKey(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace vcl::win32
