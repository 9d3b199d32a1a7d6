#include "startup.h"

#include <QApplication>
#include <QImageReader>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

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

bool PlatformChosen(const QStringList& arguments)
{
    // As Qt reads its own options: "-platform" or "--platform", then the
    // name as the next argument; a trailing one without a name is ignored,
    // and Qt knows no "-platform=NAME" form.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform")) {
            if (!arguments.at(i + 1).isEmpty()) {
                return true;
            }
            ++i;
        }
    }
    return false;
}

QString MissingDisplay(const QByteArray& platform, const QByteArray& display,
                       const QByteArray& waylandDisplay, const QStringList& arguments)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (platform.isEmpty() && display.isEmpty() && waylandDisplay.isEmpty() &&
        !PlatformChosen(arguments)) {
        return QStringLiteral(
            "no display to show the window on: start it in a desktop session, or set DISPLAY "
            "(X11) or WAYLAND_DISPLAY to a display that runs");
    }
#else
    Q_UNUSED(platform)
    Q_UNUSED(display)
    Q_UNUSED(waylandDisplay)
    Q_UNUSED(arguments)
#endif
    return {};
}

namespace {

QtMessageHandler qtHandler = nullptr;

void EndOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    qtHandler(type, context, message);
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "hexcalc: no display could be reached (DISPLAY=%s, WAYLAND_DISPLAY=%s): "
                     "start it in a desktop session, or set one of them to a display "
                     "that runs\n",
                     qgetenv("DISPLAY").constData(), qgetenv("WAYLAND_DISPLAY").constData());
        std::_Exit(1);  // Qt would abort() and dump core
    }
}

}  // namespace

void EndPlainlyWithoutAPlatform()
{
    qtHandler = qInstallMessageHandler(EndOnFatal);
}

void EndPlainlyWithoutAPlatformDone()
{
    qInstallMessageHandler(qtHandler);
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
