// Loaded into the program by the system with the tests' hook: answers, inside
// the program's process, what another process cannot read (GDI objects and
// menus belong to their process under Wine).

#include "WindowProbeReply.h"

namespace {

// found is reset first, so an answer that finds nothing reads as false; answered is set last and
// only for a known question.
void Answer(HWND window, WPARAM question, ProbeReply& reply) {
    reply.found = FALSE;
    switch (question) {
    case kAskFont:
        if (auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0))) {
            // GetObjectW returns the bytes copied, zero on failure.
            reply.found = GetObjectW(font, sizeof reply.font, &reply.font) != 0;
        }
        break;
    case kAskMenu:
        if (HMENU bar = GetMenu(window)) {
            const int count = GetMenuItemCount(bar);
            // At most eight items are kept, each text cut to 64 characters with its zero.
            reply.menuItems = count < 8 ? count : 8;
            for (int i = 0; i < reply.menuItems; ++i) {
                GetMenuStringW(bar, static_cast<UINT>(i), reply.menu[i], 64, MF_BYPOSITION);
            }
            reply.found = TRUE;
        }
        break;
    case kAskStopIcon: {
        const auto shown = reinterpret_cast<HICON>(SendMessageW(window, STM_GETICON, 0, 0));
        // LoadIconW with no instance returns the shared system icon, so a control showing that
        // icon holds the same handle.
        reply.found = shown != nullptr && shown == LoadIconW(nullptr, IDI_HAND);
        break;
    }
    default:
        // An unknown question leaves answered at 0, so the test side sees no answer.
        return;
    }
    reply.answered = question;
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK
    ProbeHook(int code, WPARAM wParam, LPARAM lParam) {
    // Registered once in the program's process, giving the number the test side registered.
    static const UINT probe = RegisterWindowMessageW(kProbeMessageName);
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent != nullptr && sent->message == probe) {
        // The mapping is opened and closed for each probe; if the tests have not created it,
        // nothing is answered.
        if (HANDLE memory = OpenFileMappingW(FILE_MAP_WRITE, FALSE, kProbeMemoryName)) {
            if (void* view = MapViewOfFile(memory, FILE_MAP_WRITE, 0, 0, sizeof(ProbeReply))) {
                Answer(sent->hwnd, sent->wParam, *static_cast<ProbeReply*>(view));
                UnmapViewOfFile(view);
            }
            CloseHandle(memory);
        }
    }
    // Every message, the probe included, goes on to the next hook and then to the window
    // procedure.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
