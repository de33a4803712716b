#include "vcl/detail/DesignFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

#ifndef PALIWEX_FONT_DIR
#define PALIWEX_FONT_DIR "/usr/share/wine/fonts"
#endif

namespace vcl::detail {

void LoadDesignFonts() {
    struct Face {
        const char* family;
        const char* files[2];
        const char* substitute; // a Debian face of similar size and width
    };
    static constexpr Face kFaces[] = {
        {"MS Sans Serif", {"ms_sans_serif.ttf", nullptr}, "Liberation Sans"},
        {"Tahoma", {"tahoma.ttf", "tahomabd.ttf"}, "DejaVu Sans Condensed"},
    };
    const QString directory = QStringLiteral(PALIWEX_FONT_DIR "/");
    // The list of installed families, not hasFamily: that one also resolves
    // aliases through fontconfig, which costs more at start-up than loading
    // the faces.
    const QStringList installed = QFontDatabase::families();
    for (const Face& face : kFaces) {
        if (installed.contains(QLatin1String(face.family), Qt::CaseInsensitive)) {
            continue;
        }
        bool loaded = false;
        for (const char* file : face.files) {
            loaded =
                (file != nullptr && QFontDatabase::addApplicationFont(directory + file) >= 0) ||
                loaded;
        }
        if (!loaded) {
            QFont::insertSubstitution(face.family, face.substitute);
        }
    }
}

} // namespace vcl::detail
