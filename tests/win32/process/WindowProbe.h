#pragma once
// Asks the hook DLL inside the program what only the program's own process
// can read: a window's font, its menu bar, whether a box shows the stop icon.
// Hooks the program's GUI thread for as long as it lives.

#include "OwnedHandles.h"
#include "WindowProbeReply.h"

#include <optional>
#include <string>
#include <vector>

class WindowProbe {
public:
    explicit WindowProbe(DWORD guiThread);
    WindowProbe(const WindowProbe&) = delete;
    WindowProbe& operator=(const WindowProbe&) = delete;
    ~WindowProbe();

    // False when the hook could not be set; the reason in Problem().
    bool Ready() const noexcept { return hook_ != nullptr; }
    const std::string& Problem() const noexcept { return problem_; }

    std::optional<LOGFONTW> FontOf(HWND window);
    // The menu bar's item texts as the program wrote them ('&' before an access key).
    std::optional<std::vector<std::string>> MenuOf(HWND window);
    std::optional<bool> ShowsStopIcon(HWND iconControl);

private:
    const ProbeReply* Ask(HWND window, ProbeQuestion question);

    UniqueHandle memory_;
    ProbeReply* reply_ = nullptr;
    HMODULE module_ = nullptr;
    HHOOK hook_ = nullptr;
    UINT message_ = 0;
    std::string problem_;
};
