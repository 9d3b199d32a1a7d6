#include "startup.h"

#include <QApplication>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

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

QString NoPlatformMessage(const QByteArray& display, const QByteArray& waylandDisplay,
                          const QStringList& qtSaid)
{
    // Qt tells a platform it has no plugin for ("Could not find") from one
    // whose plugin it found but could not start ("Could not load ... even
    // though it was found"): only the first wants qt6-wayland.
    const bool waylandPluginMissing = std::ranges::any_of(qtSaid, [](const QString& line) {
        return line.contains(QLatin1String("Could not find the Qt platform plugin \"wayland\""));
    });
    const QString details = QStringLiteral(" (QT_DEBUG_PLUGINS=1 shows Qt's own details)");
    if (!waylandDisplay.isEmpty() && waylandPluginMissing && display.isEmpty()) {
        return QStringLiteral(
                   "a Wayland display is set (WAYLAND_DISPLAY=%1), but Qt's Wayland platform is "
                   "not installed: install qt6-wayland, or set DISPLAY to an X11 display")
                   .arg(QString::fromLocal8Bit(waylandDisplay)) +
               details;
    }
    QString said =
        QStringLiteral(
            "no display could be reached (DISPLAY=%1, WAYLAND_DISPLAY=%2): start it in "
            "a desktop session, or set one of them to a display that runs")
            .arg(QString::fromLocal8Bit(display), QString::fromLocal8Bit(waylandDisplay));
    if (!waylandDisplay.isEmpty() && waylandPluginMissing) {
        said += QStringLiteral("; for the Wayland display, install qt6-wayland");
    }
    return said + details;
}

namespace {

QtMessageHandler qtHandler = nullptr;

// What Qt says while it looks for a platform, held back: if none starts,
// the program's own line comes first and alone, and Qt's (with its hints
// about unrelated libraries) only on request.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};
std::mutex heldMutex;
std::vector<HeldMessage> held;

void Replay(const HeldMessage& message)
{
    const QMessageLogContext context(message.file.constData(), message.line,
                                     message.function.constData(), message.category.constData());
    qtHandler(message.type == QtFatalMsg ? QtCriticalMsg : message.type, context, message.text);
}

void HoldUntilAPlatformStarts(QtMsgType type, const QMessageLogContext& context,
                              const QString& message)
{
    const std::lock_guard lock(heldMutex);
    held.push_back({type, context.file, context.line, context.function, context.category, message});
    if (type != QtFatalMsg) {
        return;
    }
    QStringList qtSaid;
    for (const HeldMessage& each : held) {
        qtSaid << each.text;
    }
    const QString said = NoPlatformMessage(qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qtSaid);
    std::fprintf(stderr, "hexcalc: %s\n", qPrintable(said));
    if (qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS")) {
        for (const HeldMessage& each : held) {
            Replay(each);
        }
    }
    std::_Exit(1);  // Qt would abort() and dump core
}

}  // namespace

void EndPlainlyWithoutAPlatform()
{
    qtHandler = qInstallMessageHandler(HoldUntilAPlatformStarts);
}

void EndPlainlyWithoutAPlatformDone()
{
    qInstallMessageHandler(qtHandler);
    const std::lock_guard lock(heldMutex);
    for (const HeldMessage& each : held) {
        Replay(each);
    }
    held.clear();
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
