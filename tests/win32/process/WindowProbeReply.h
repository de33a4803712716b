#pragma once
// What the tests ask the hook DLL inside the program, and where it answers:
// a message sent to the window concerned, the answer in shared memory.

#include <windows.h>

inline constexpr wchar_t kProbeMessageName[] = L"PaliwexTestWindowProbe";
inline constexpr wchar_t kProbeMemoryName[] = L"PaliwexTestWindowProbeReply";

// The message's wParam.
enum ProbeQuestion : WPARAM {
    kAskFont = 1,     // the font the window shows (WM_GETFONT)
    kAskMenu = 2,     // the items of the window's menu bar
    kAskStopIcon = 3, // whether an icon control shows the system's stop icon
};

struct ProbeReply {
    WPARAM answered; // the question answered; 0 until then
    BOOL found;
    LOGFONTW font;
    int menuItems;
    wchar_t menu[8][64];
};
