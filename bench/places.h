// The calculator's places as tools/window_geometry prints them ("NAME X Y W
// H FONT_PX" a line, window pixels), for the bare windows that stand beside
// it.
#pragma once

#include <QFile>
#include <QMap>
#include <QRect>
#include <QStringList>

struct Place {
    QRect rect;
    int fontPx = 0;
};

inline QMap<QString, Place> ReadPlaces(const QString& path)
{
    QMap<QString, Place> places;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return places;
    }
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).simplified().split(' ');
        if (fields.size() == 6) {
            const QRect rect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(),
                             fields[4].toInt());
            places.insert(fields[0], Place{rect, fields[5].toInt()});
        }
    }
    return places;
}
