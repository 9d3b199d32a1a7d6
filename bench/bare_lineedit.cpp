// The floor for a click that changes one line of text: a bare Qt window with
// one read-only QLineEdit and the keys 5 and Clear at the calculator's
// places (no menu bar, the same window size), 5 appending a digit up to four
// and Clear emptying the line.
//   bare_lineedit PLACES_FILE     (what tools/window_geometry prints)
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "places.h"

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    const QMap<QString, Place> places = ReadPlaces(argc > 1 ? QString::fromLocal8Bit(argv[1]) : "");
    if (!places.contains(QStringLiteral("window"))) {
        qFatal("usage: bare_lineedit PLACES_FILE");
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare line edit"));
    window.resize(places.value(QStringLiteral("window")).rect.size());
    auto* display = new QLineEdit(&window);
    const Place shown = places.value(QStringLiteral("edDisplay"));
    display->setGeometry(shown.rect);
    display->setReadOnly(true);
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = display->font();
    font.setPixelSize(shown.fontPx);
    display->setFont(font);
    auto* five = new QPushButton(QStringLiteral("5"), &window);
    five->setGeometry(places.value(QStringLiteral("btN5")).rect);
    auto* clear = new QPushButton(QStringLiteral("Clear"), &window);
    clear->setGeometry(places.value(QStringLiteral("btClear")).rect);
    QObject::connect(five, &QPushButton::clicked, [display] {
        if (display->text().size() < 4) {
            display->setText(display->text() + QLatin1Char('5'));
        }
    });
    QObject::connect(clear, &QPushButton::clicked, [display] { display->clear(); });
    window.show();
    return QApplication::exec();
}
