#include "vcl/ShellOpen.h"

#include "vcl/Application.h"
#include "vcl/qt/QtText.h"

#ifdef _WIN32
#include <shellapi.h>
#include <windows.h>
#else
#include <QProcess>
#include <QStringList>
#endif

namespace vcl {

void ShellOpen(std::string_view address) {
    if (Application != nullptr && Application->ShellOpenHook()) {
        Application->ShellOpenHook()(address);
        return;
    }
    const QString file = detail::ToQt(address);
#ifdef _WIN32
    ShellExecuteW(GetDesktopWindow(), L"open", reinterpret_cast<LPCWSTR>(file.utf16()), nullptr,
                  nullptr, SW_SHOWNORMAL);
#else
    // Detached: the opener may run as long as it likes, and leaves no child
    // behind to reap.
    QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{file});
#endif
}

} // namespace vcl
