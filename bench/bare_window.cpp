// The floor: a Qt Widgets window with the calculator's controls and menu,
// placed the same way, and no logic at all.
//   bare_window PLACES_FILE     (what tools/window_geometry prints)
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include "places.h"

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    const QMap<QString, Place> places = ReadPlaces(argc > 1 ? QString::fromLocal8Bit(argv[1]) : "");
    // ReadPlaces returns an empty map for a missing argument or unreadable file, so this one test
    // covers both.
    if (!places.contains(QStringLiteral("client"))) {
        qFatal("usage: bare_window PLACES_FILE");
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenuBar* menu = window.menuBar();
    menu->addMenu(QStringLiteral("File"))
        ->addAction(QStringLiteral("Exit"), &window, &QWidget::close);
    menu->addMenu(QStringLiteral("Options"))
        ->addAction(QStringLiteral("Turn messages off"))
        ->setCheckable(true);
    menu->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About"));

    auto* central = new QWidget;
    window.setCentralWidget(central);
    const QRect client = places.value(QStringLiteral("client")).rect;
    for (auto place = places.begin(); place != places.end(); ++place) {
        // The file gives window pixels, but the controls are children of the central widget, so
        // the client corner is subtracted: with the client at 0,25, a key at 10,40 lands at 10,15.
        const QRect rect = place.value().rect.translated(-client.topLeft());
        QWidget* control = nullptr;
        if (place.key().startsWith(QLatin1String("bt"))) {
            // Dropping the two-letter prefix leaves the caption, so "btN5" shows "N5".
            control = new QPushButton(place.key().mid(2), central);
        } else if (place.key().startsWith(QLatin1String("ed"))) {
            auto* edit = new QLineEdit(central);
            edit->setReadOnly(true);
            control = edit;
        } else if (place.key() == QLatin1String("cobSize")) {
            auto* list = new QComboBox(central);
            list->addItems({"Byte", "Word", "Double word", "Quad word"});
            list->setCurrentIndex(1);
            control = list;
        }
        // Entries that describe areas, such as "client", match no branch and create no control.
        if (control != nullptr) {
            control->setGeometry(rect);
        }
    }
    // The menu bar takes its height from the main window, so it is added to leave the central
    // widget the full client height: 300 plus a 22 pixel menu gives 322.
    window.resize(client.width(), client.height() + menu->sizeHint().height());
    window.show();
    return QApplication::exec();
}
