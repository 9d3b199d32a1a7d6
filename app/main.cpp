/*
 * Refuses to start when no display is configured, then builds the application between two calls
 * that hold back Qt's messages, and runs the calculator window until the event loop ends.
 */
#include <QApplication>
#include <cstdio>

#include "startup.h"
#include "tf_calculator.h"

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const QString missing = MissingDisplay(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                           qgetenv("WAYLAND_DISPLAY"), arguments);
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "hexcalc: %s\n", qPrintable(missing));
        return 1;
    }

    PrepareApplication();
    // Must precede the QApplication constructor, which ends the process itself when no platform
    // starts.
    EndPlainlyWithoutAPlatform();
    const QApplication application(argc, argv);
    EndPlainlyWithoutAPlatformDone();
    ConfigureApplication();

    TfCalculator calculator;
    calculator.show();
    return QApplication::exec();
}
