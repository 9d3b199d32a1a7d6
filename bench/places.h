// The calculator's places as tools/window_geometry prints them ("NAME X Y W
// H" a line, window pixels), for the bare windows that stand beside it.
#pragma once

#include <QFile>
#include <QMap>
#include <QRect>
#include <QStringList>

inline QMap<QString, QRect> ReadPlaces(const QString& path)
{
    QMap<QString, QRect> places;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return places;
    }
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).simplified().split(' ');
        if (fields.size() == 5) {
            places.insert(fields[0], QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(),
                                           fields[4].toInt()));
        }
    }
    return places;
}
