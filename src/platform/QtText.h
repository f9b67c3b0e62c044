// Internal to the platform layer: our UTF-8 texts as toolkit strings.
#pragma once

#include <QString>
#include <string_view>

inline QString toQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
