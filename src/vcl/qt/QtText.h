#pragma once

// The program's texts are UTF-8 std::string; Qt's are QString.

#include <QString>

#include <string>
#include <string_view>

namespace vcl::qt {

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQt(const QString& text) {
    return text.toUtf8().toStdString();
}

} // namespace vcl::qt
