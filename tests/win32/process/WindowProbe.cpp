/*
 * The test side of the window probe. The constructor registers the probe message, creates the
 * named shared memory the hook writes its reply into, loads the hook DLL and hooks the program's
 * GUI thread with its ProbeHook, which makes the system load that DLL into the program. Each
 * question clears the shared reply, sends the registered message to a window and reads the reply
 * once the send returns. The hook runs inside the program before the window procedure sees the
 * message. The reply is trusted only when its `answered` field names the question asked.
 */
#include "WindowProbe.h"

#include "WindowReading.h"

// The same name gives the same message number in every process, which is how the hook recognises
// the probe.
WindowProbe::WindowProbe(DWORD guiThread) : message_(RegisterWindowMessageW(kProbeMessageName)) {
    // Backed by the paging file and named, so the hook DLL can open it by name; sized for one
    // reply.
    memory_.reset(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                     sizeof(ProbeReply), kProbeMemoryName));
    if (memory_) {
        reply_ = static_cast<ProbeReply*>(
            MapViewOfFile(memory_.get(), FILE_MAP_WRITE, 0, 0, sizeof(ProbeReply)));
    }
    // The DLL's build path is a Unix path, reached here through drive Z:.
    const std::wstring path = WindowsPath(PALIWEX_WINDOW_PROBE_DLL);
    module_ = LoadLibraryW(path.c_str());
    const auto proc = module_ != nullptr ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(
                                               GetProcAddress(module_, "ProbeHook")))
                                         : nullptr;
    // The object stays usable but not Ready(): hook_ remains null and Ask returns nullptr.
    if (reply_ == nullptr || proc == nullptr) {
        problem_ = "no shared memory or no hook DLL at " + Utf8(path) + " (error " +
                   std::to_string(GetLastError()) + ")";
        return;
    }
    // With a module and a thread id, the system loads the module into that thread's process and
    // calls the hook before the window procedure for each sent message.
    hook_ = SetWindowsHookExW(WH_CALLWNDPROC, proc, module_, guiThread);
    if (hook_ == nullptr) {
        problem_ = "SetWindowsHookExW failed, error " + std::to_string(GetLastError());
    }
}

WindowProbe::~WindowProbe() {
    if (hook_ != nullptr) {
        UnhookWindowsHookEx(hook_);
    }
    if (module_ != nullptr) {
        FreeLibrary(module_);
    }
    if (reply_ != nullptr) {
        UnmapViewOfFile(reply_);
    }
}

const ProbeReply* WindowProbe::Ask(HWND window, ProbeQuestion question) {
    if (!Ready()) {
        return nullptr;
    }
    *reply_ = ProbeReply{};
    DWORD_PTR ignored = 0;
    // The result is ignored. The hook has written the reply before the send returns, so success is
    // judged only by answered; after 5 s without an answer, answered stays 0.
    SendMessageTimeoutW(window, message_, question, 0, SMTO_BLOCK, 5000, &ignored);
    // The pointer is the shared reply itself, overwritten by the next Ask.
    return reply_->answered == question ? reply_ : nullptr;
}

std::optional<LOGFONTW> WindowProbe::FontOf(HWND window) {
    const ProbeReply* reply = Ask(window, kAskFont);
    if (reply == nullptr || !reply->found) {
        return std::nullopt;
    }
    return reply->font;
}

std::optional<std::vector<std::string>> WindowProbe::MenuOf(HWND window) {
    const ProbeReply* reply = Ask(window, kAskMenu);
    if (reply == nullptr || !reply->found) {
        return std::nullopt;
    }
    std::vector<std::string> items;
    for (int i = 0; i < reply->menuItems; ++i) {
        items.push_back(Utf8(reply->menu[i]));
    }
    return items;
}

// nullopt when nothing answered; false when the control answered but shows another icon or none.
std::optional<bool> WindowProbe::ShowsStopIcon(HWND iconControl) {
    const ProbeReply* reply = Ask(iconControl, kAskStopIcon);
    if (reply == nullptr) {
        return std::nullopt;
    }
    return reply->found != FALSE;
}
