#include "Input.h"

#include "WindowReading.h"

#include <vector>

namespace {

INPUT Key(WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void Send(std::vector<INPUT>& inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

struct ModifierKey {
    unsigned flag;
    WORD key;
};
constexpr ModifierKey kModifierKeys[] = {{kShift, VK_SHIFT}, {kCtrl, VK_CONTROL}, {kAlt, VK_MENU}};

void MovePointer(POINT screen) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT move{};
    move.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 across the screen and are
    // scaled back rounding down: rounded up here, they land on the pixel.
    move.mi.dx = static_cast<LONG>((screen.x * 65536 + width - 1) / width);
    move.mi.dy = static_cast<LONG>((screen.y * 65536 + height - 1) / height);
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    std::vector<INPUT> inputs{move};
    Send(inputs);
}

bool PointerAt(POINT screen) {
    POINT now{};
    return GetCursorPos(&now) != 0 && now.x == screen.x && now.y == screen.y;
}

} // namespace

bool PointerRestsAt(POINT screen) {
    MovePointer(screen);
    return WaitUntil([screen] {
        if (!PointerAt(screen)) {
            // Taken back to where it was: moved again, as a hand would.
            MovePointer(screen);
            return false;
        }
        // Under Wine the window system reports each move of the pointer to
        // the program under it, which passes it on as the pointer's place;
        // a report of an earlier move that it takes late puts the pointer
        // back there, and a press then lands on the last click's place. The
        // program answers a message only after taking the reports it has:
        // the pointer is still here after that, it stays.
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(WindowFromPoint(screen), WM_NULL, 0, 0, SMTO_NORMAL,
                            static_cast<UINT>(kWaitLimit.count()), &answer);
        return PointerAt(screen);
    });
}

bool BringToFront(HWND window) {
    SetForegroundWindow(window);
    return WaitUntil([window] { return GetForegroundWindow() == window; });
}

void TypeText(std::wstring_view text) {
    std::vector<INPUT> inputs;
    for (wchar_t c : text) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = c;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        inputs.push_back(input);
        input.ki.dwFlags |= KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    Send(inputs);
}

void PressKey(WORD virtualKey, unsigned modifiers) {
    std::vector<INPUT> inputs;
    for (const ModifierKey& m : kModifierKeys) {
        if ((modifiers & m.flag) != 0) {
            inputs.push_back(Key(m.key, false));
        }
    }
    inputs.push_back(Key(virtualKey, false));
    inputs.push_back(Key(virtualKey, true));
    for (const ModifierKey& m : kModifierKeys) {
        if ((modifiers & m.flag) != 0) {
            inputs.push_back(Key(m.key, true));
        }
    }
    Send(inputs);
}

void ClickAt(POINT screen) {
    if (!PointerRestsAt(screen)) {
        return; // the click's own check reports what it then missed
    }
    INPUT down{};
    down.type = INPUT_MOUSE;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    INPUT up = down;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    std::vector<INPUT> inputs{down, up};
    Send(inputs);
}

POINT CentreOf(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}
