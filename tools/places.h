// The calculator's places as tools/window_geometry prints them ("NAME X Y W
// H FONT_PX" a line, window pixels): read by the geometry tool's test and by
// the benchmarks' bare windows, which stand beside the calculator.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMap>
#include <QRect>
#include <QStringList>

struct Place {
    QRect rect;
    int fontPx = 0;
};

// The lines of the tool's output, by name; a line of another shape is left
// out.
inline QMap<QString, Place> ParsePlaces(const QByteArray& text)
{
    QMap<QString, Place> places;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 6) {
            const QRect rect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(),
                             fields[4].toInt());
            places.insert(QString::fromUtf8(fields[0]),
                          Place{.rect = rect, .fontPx = fields[5].toInt()});
        }
    }
    return places;
}

// The same from a file (empty where it cannot be read).
inline QMap<QString, Place> ReadPlaces(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return ParsePlaces(file.readAll());
}
