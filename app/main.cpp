#include <QApplication>
#include <QIcon>

#include "tf_calculator.h"

namespace {

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/MAINICON/%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Qt 6 scales to the screen's pixel density by itself; fractional factors
    // are passed through so that 125 % and 150 % screens get true sizes.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    const QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hexcalc"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral(HEXCALC_APP_ID));
    QApplication::setWindowIcon(ApplicationIcon());

    TfCalculator calculator;
    calculator.show();
    QApplication::exec();
    return 0;
}
