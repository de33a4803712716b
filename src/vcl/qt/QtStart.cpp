#include "vcl/qt/QtStart.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace vcl::qt {

namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// While Qt starts, its own complaints about a missing display are replaced by
// the one line; a fatal one ends the process before Qt aborts.
void StartupMessages(QtMsgType type, const QMessageLogContext& /*context*/,
                     const QString& /*message*/) {
    if (type == QtFatalMsg) {
        ExitForNoDisplay();
    }
}

} // namespace

bool DisplayConfigured() {
    return IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

void ExitForNoDisplay() {
    std::fprintf(stderr,
                 "%s: cannot start: it needs a graphical desktop, and no display could be opened\n",
                 program_invocation_short_name);
    std::fflush(stderr);
    std::_Exit(1);
}

std::unique_ptr<QApplication> StartQt(int& argc, char** argv, std::span<const TXpmImage> icon) {
    const QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    LoadQtTranslation(*application);
    // Ties the windows to the installed desktop entry, so that a dock shows
    // the running program on its launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.paliwex.Paliwex"));
    SetApplicationIcon(icon);
    return application;
}

void LoadQtTranslation(QApplication& application) {
    // Qt's own texts (an edit's context menu) in the user's language, as the
    // platform's own controls speak it; none found: Qt's English.
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        translator->setParent(&application); // goes with the application
        QCoreApplication::installTranslator(translator.release());
    }
}

void SetApplicationIcon(std::span<const TXpmImage> pictures) {
    // Windows take the application's icon; no form has one of its own. The
    // pictures are XPM tables, read without Qt's image plugins, which would
    // cost more at start-up than the rest of the icon.
    QIcon icon;
    QImage largest;
    for (const TXpmImage& picture : pictures) {
        const QImage image(picture.Data);
        icon.addPixmap(QPixmap::fromImage(image));
        largest = image.width() > largest.width() ? image : largest;
    }
    // On a scaled screen the desktop shows the icon larger: the largest
    // picture with its pixels repeated, as crisp as drawn.
    if (qApp->devicePixelRatio() > 1 && !largest.isNull()) {
        icon.addPixmap(QPixmap::fromImage(largest.scaled(largest.size() * 2)));
    }
    if (!icon.isNull()) {
        QApplication::setWindowIcon(icon);
    }
}

} // namespace vcl::qt
