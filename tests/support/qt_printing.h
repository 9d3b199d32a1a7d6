#pragma once

#include <QByteArray>
#include <QStringList>
#include <string>
#include <vector>

// Qt Test prints Qt types when a comparison fails; these turn the engine's
// standard strings into them so that a failure shows both values.
inline QByteArray Q(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

inline QStringList Q(const std::vector<std::string>& lines)
{
    QStringList list;
    for (const std::string& line : lines) {
        list << QString::fromStdString(line);
    }
    return list;
}
