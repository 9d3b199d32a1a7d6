// The floor: a Qt Widgets window with the calculator's controls and menu,
// placed the same way, and no logic at all.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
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
    const QStringList keys = {"1", "2", "3", "4", "5", "6",     "7",  "8",  "9",
                              "A", "B", "C", "D", "E", "F",     "0",  "MR", "MS",
                              "=", "/", "×", "-", "+", "Clear", "MC", "%"};
    for (int i = 0; i < keys.size(); ++i) {
        auto* key = new QPushButton(keys[i], central);
        key->setGeometry(13 + (i % 4) * 58, 166 + (i / 4) * 58, 40, 40);
    }
    for (int i = 0; i < 3; ++i) {
        auto* edit = new QLineEdit(central);
        edit->setReadOnly(true);
        edit->setGeometry(13, 13 + i * 30, 246, 25);
    }
    auto* list = new QComboBox(central);
    list->addItems({"Byte", "Word", "Double word", "Quad word"});
    list->setCurrentIndex(1);
    list->setGeometry(150, 115, 108, 26);

    window.resize(266, 563 + menu->sizeHint().height());
    window.show();
    return QApplication::exec();
}
