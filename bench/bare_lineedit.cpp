// The floor for a click that changes one line of text: a bare Qt window with
// one read-only QLineEdit and the keys 5 and Clear at the calculator's
// places (client area 266 x 563, no menu bar), 5 appending a digit up to
// four and Clear emptying the line.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare line edit"));
    window.resize(266, 563);
    auto* display = new QLineEdit(&window);
    display->setGeometry(13, 77, 246, 25);
    display->setReadOnly(true);
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = display->font();
    font.setPixelSize(14);  // the calculator's display: 17 design pixels at 0.8
    display->setFont(font);
    auto* five = new QPushButton(QStringLiteral("5"), &window);
    five->setGeometry(70, 397, 40, 40);
    auto* clear = new QPushButton(QStringLiteral("Clear"), &window);
    clear->setGeometry(198, 166, 60, 40);
    QObject::connect(five, &QPushButton::clicked, [display] {
        if (display->text().size() < 4) {
            display->setText(display->text() + QLatin1Char('5'));
        }
    });
    QObject::connect(clear, &QPushButton::clicked, [display] { display->clear(); });
    window.show();
    return QApplication::exec();
}
