// Text between the program (bytes, shown as UTF-8) and Qt.
#pragma once

#include <QString>
#include <string>

inline QString ToQt(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}
inline QString ToQt(const char* text) {
    return QString::fromUtf8(text != nullptr ? text : "");
}
inline std::string FromQt(const QString& text) {
    return text.toUtf8().toStdString();
}
