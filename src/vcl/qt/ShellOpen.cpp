#include "vcl/Backend.h"
#include "vcl/qt/QtText.h"

#include <QProcess>
#include <QStringList>

namespace vcl::backend {

void ShellOpen(std::string_view address) {
    // Detached: the opener may run as long as it likes, and leaves no child
    // behind to reap. The address is one argument, byte for byte: no shell,
    // no quoting, no re-encoding.
    QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{qt::ToQt(address)});
}

} // namespace vcl::backend
