#include "startup.h"

#include <QApplication>
#include <QImageReader>
#include <QPixmap>

// Q_INIT_RESOURCE must stand outside any namespace.
static void LoadResources()
{
    Q_INIT_RESOURCE(resources);
}

void PrepareApplication()
{
    // Qt 6 scales to the screen's pixel density by itself; fractional factors
    // are passed through so that 125 % and 150 % screens get true sizes.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

// The sizes stop at 64 px: title bars and task switchers use no more, and
// every pixel is decoded and sent to the window system before the first
// paint. The reader is told the format, so that no image plugin is loaded
// to guess it.
QIcon ApplicationIcon()
{
    LoadResources();
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/MAINICON/%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

void ConfigureApplication()
{
    QApplication::setApplicationName(QStringLiteral("hexcalc"));
    QApplication::setApplicationVersion(QStringLiteral(HEXCALC_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(HEXCALC_APP_ID));
    QApplication::setWindowIcon(ApplicationIcon());
    QGuiApplication::setQuitOnLastWindowClosed(true);
}
