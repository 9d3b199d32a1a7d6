/*
 * Checks the application-wide settings a user meets at startup, and the messages given when no
 * display or platform can be used. The settings tests read Qt's global state, so they rely on
 * main() at the end having run PrepareApplication() and ConfigureApplication() around the creation
 * of the application object. The message tests pass the display variables, arguments and Qt's own
 * output as parameters, so their rows can describe sessions unlike the one the tests run in.
 */
#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "expected_scale.h"
#include "startup.h"
#include "time_scale.h"

// What main() sets up, run in the same order: one step before the
// application object exists, one after.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void scalingPassesFractionalFactorsThrough();
    void namesTheApplication();
    void iconHasEverySizeUpTo64();
    void endsWhenTheLastWindowCloses();
    void windowsKeepTheScreensScale();
    void stylesAsThePlatformDoes();
    void missingDisplayIsSaid_data();
    void missingDisplayIsSaid();
    void noPlatformNamesWhatToInstall_data();
    void noPlatformNamesWhatToInstall();
};

void StartupTest::scalingPassesFractionalFactorsThrough()
{
    // Qt wants this policy set before the application object is created, so code that changes it
    // belongs in the step main() runs first.
    QCOMPARE(QGuiApplication::highDpiScaleFactorRoundingPolicy(),
             Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void StartupTest::namesTheApplication()
{
    QCOMPARE(QApplication::applicationName(), QString("hexcalc"));
    QCOMPARE(QGuiApplication::desktopFileName(), QString("org.brindleford.HexCalculator"));
    // Only presence is checked, so a new version number does not break the test.
    QVERIFY(!QApplication::applicationVersion().isEmpty());
}

void StartupTest::iconHasEverySizeUpTo64()
{
    const QIcon icon = QApplication::windowIcon();
    QList<int> sizes;
    for (const QSize& size : icon.availableSizes()) {
        QCOMPARE(size.width(), size.height());
        sizes << size.width();
    }
    // The comparison below is exact and in order, so sorting removes any dependence on how the
    // icon lists its sizes, while a missing, extra or repeated size still fails.
    std::ranges::sort(sizes);
    QCOMPARE(sizes, (QList<int>{16, 24, 32, 48, 64}));
    // A list of sizes does not show that the image data can be drawn, so one size is rendered as
    // well.
    QVERIFY(!icon.pixmap(64).toImage().isNull());
}

void StartupTest::endsWhenTheLastWindowCloses()
{
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The zero timer fires once exec() is running its event loop. Closing the window directly here
    // would come before the loop that is supposed to end.
    QTimer::singleShot(0, &window, &QWidget::close);
    // If the application did not quit, exec() would wait for the watchdog.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    bool timedOut = false;
    // The lambda captures the local flag by reference. This holds because the watchdog is local
    // too and events are processed only while exec() runs inside this function.
    connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(ScaledMs(5000));
    // A normal quit returns 0 and the watchdog exits with 1, so the return value already tells the
    // two endings apart.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!timedOut);
}

// Run by CTest on a plain screen and again on one of 120 dpi, a scale of
// 1.25 (HEXCALC_EXPECTED_SCALE): a window takes the screen's factor as it
// is, rounded neither up nor down, and is that many device pixels large.
void StartupTest::windowsKeepTheScreensScale()
{
    const double factor = ExpectedScale();
    QWidget window;
    window.setFixedSize(266, 582);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatioF(), factor);
    const QPixmap drawn = window.grab();
    // grab() gives a pixmap in device pixels. At 1.25 the width is 266 x 1.25 = 332.5, rounded to
    // 333, and the height 582 x 1.25 = 727.5, rounded to 728. A factor rounded to 1 would give 266
    // x 582.
    QCOMPARE(drawn.size(), QSize(qRound(266 * factor), qRound(582 * factor)));
}

// Windows draws in its own style, from the plugin the build ships; elsewhere
// Qt's Fusion.
void StartupTest::stylesAsThePlatformDoes()
{
    const bool windows = QGuiApplication::platformName() == QLatin1String("windows");
    // Lower case on both sides keeps the check independent of how the style capitalises its name.
    QCOMPARE(QApplication::style()->name().toLower(), QString(windows ? "windowsvista" : "fusion"));
}

// An empty QByteArray stands for a variable that is not set. The message is expected only where a
// display is needed and neither a display variable nor a platform choice provides one.
void StartupTest::missingDisplayIsSaid_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("missing");
    // Both conditions are needed: on Windows with another platform plugin, such as offscreen,
    // platformName() does not say "windows" but the product type still does. No row expects the
    // message there.
    const bool unixDesktop = QGuiApplication::platformName() != QLatin1String("windows") &&
                             QSysInfo::productType() != QLatin1String("windows");
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QStringList()
                                 << unixDesktop;
    QTest::newRow("X11") << QByteArray() << QByteArray(":0") << QByteArray() << QStringList()
                         << false;
    QTest::newRow("Wayland") << QByteArray() << QByteArray() << QByteArray("wayland-0")
                             << QStringList() << false;
    QTest::newRow("a platform chosen")
        << QByteArray("offscreen") << QByteArray() << QByteArray() << QStringList() << false;
    // The arguments as Qt reads them, with nothing else set.
    struct Option {
        const char* name;
        QStringList arguments;
        // True where the arguments really select a platform, which suppresses the message.
        bool chosen;
    };
    // A choice takes one or two dashes and a non-empty name in the next argument. A trailing
    // -platform with no name does not cancel an earlier complete pair.
    const QList<Option> options = {
        {.name = "-platform NAME", .arguments = {"-platform", "offscreen"}, .chosen = true},
        {.name = "--platform NAME", .arguments = {"--platform", "offscreen"}, .chosen = true},
        {.name = "after another argument",
         .arguments = {"-style", "fusion", "--platform", "offscreen"},
         .chosen = true},
        {.name = "a trailing one after a named one",
         .arguments = {"-platform", "offscreen", "-platform"},
         .chosen = true},
        {.name = "-platform=NAME (not Qt's)",
         .arguments = {"-platform=offscreen"},
         .chosen = false},
        {.name = "--platform=NAME (not Qt's)",
         .arguments = {"--platform=offscreen"},
         .chosen = false},
        {.name = "-platform without a name", .arguments = {"-platform"}, .chosen = false},
        {.name = "-platform with an empty name", .arguments = {"-platform", ""}, .chosen = false},
        {.name = "the name alone", .arguments = {"offscreen"}, .chosen = false},
        {.name = "---platform NAME (not Qt's)",
         .arguments = {"---platform", "offscreen"},
         .chosen = false},
    };
    for (const auto& option : options) {
        QTest::newRow(option.name) << QByteArray() << QByteArray() << QByteArray()
                                   << option.arguments << (unixDesktop && !option.chosen);
    }
}

void StartupTest::missingDisplayIsSaid()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QStringList, arguments);
    QFETCH(bool, missing);
    const QString said = MissingDisplay(platform, display, wayland, arguments);
    // An empty string is the answer for "nothing is missing", so emptiness is compared with the
    // expected flag in both directions.
    QCOMPARE(!said.isEmpty(), missing);
    if (missing) {
        QVERIFY(said.contains(QLatin1String("DISPLAY")));
    }
}

// Advice to install qt6-wayland is expected only when a Wayland display is set, no X11 display is,
// and Qt reports that it could not find the wayland plugin. The other rows expect the general text
// about displays. The neverSays column holds a phrase from the other kind of message, so a text
// mixing both fails.
void StartupTest::noPlatformNamesWhatToInstall_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QStringList>("qtSaid");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("neverSays");
    // What Qt 6 says of a platform it has no plugin for, and of one whose
    // plugin is there but cannot reach its display.
    const QStringList missing{
        R"(Could not find the Qt platform plugin "wayland" in "")",
        R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)"};
    // The second line names the wayland plugin as well, so the name alone does not separate this
    // list from the one above. The difference is "Could not find" against "even though it was
    // found".
    const QStringList unreachable{
        "Failed to create wl_display (No such file or directory)",
        R"(Could not load the Qt platform plugin "wayland" in "" even though it was found.)"};
    QTest::newRow("an X11 display") << QByteArray(":9") << QByteArray() << QStringList()
                                    << "no display could be reached (DISPLAY=:9,"
                                    << "qt6-wayland";
    QTest::newRow("a Wayland display, its platform there")
        << QByteArray() << QByteArray("wayland-1") << unreachable
        << "no display could be reached (DISPLAY=, WAYLAND_DISPLAY=wayland-1)"
        << "qt6-wayland";
    QTest::newRow("a Wayland display, its platform missing")
        << QByteArray() << QByteArray("wayland-1") << missing
        << "a Wayland display is set (WAYLAND_DISPLAY=wayland-1), but Qt's Wayland platform is "
           "not installed: install qt6-wayland"
        << "could be reached";
    // With DISPLAY also set, X11 was another way in and failed too, so the missing Wayland plugin
    // is not the whole reason and the general text is expected.
    QTest::newRow("both, the Wayland platform missing")
        << QByteArray(":9") << QByteArray("wayland-1") << missing
        << "no display could be reached (DISPLAY=:9, WAYLAND_DISPLAY=wayland-1)"
        << "is set";
    QTest::newRow("both, the Wayland platform there")
        << QByteArray(":9") << QByteArray("wayland-1") << unreachable
        << "no display could be reached (DISPLAY=:9, WAYLAND_DISPLAY=wayland-1)"
        << "qt6-wayland";
    QTest::newRow("a plugin missing, and no Wayland display")
        << QByteArray(":9") << QByteArray() << missing << "DISPLAY=:9"
        << "qt6-wayland";
}

void StartupTest::noPlatformNamesWhatToInstall()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QStringList, qtSaid);
    QFETCH(QString, says);
    QFETCH(QString, neverSays);
    const QString said = NoPlatformMessage(display, wayland, qtSaid);
    // The whole message is printed on failure, since a bare false would not show which wording
    // came back.
    QVERIFY2(said.contains(says), qPrintable(said));
    QVERIFY2(!said.contains(neverSays), qPrintable(said));
    // The message has to stay on a single line, even when Qt's output had several.
    QVERIFY2(!said.contains(QLatin1Char('\n')), qPrintable(said));
}

// Written by hand because QTEST_MAIN would create the application object with no place for
// PrepareApplication() ahead of it.
int main(int argc, char* argv[])
{
    PrepareApplication();
    QApplication application(argc, argv);
    ConfigureApplication();
    StartupTest test;
    // QApplication has already removed the options it recognises from argc and argv, so the test
    // runner sees only what is left.
    return QTest::qExec(&test, argc, argv);
}
#include "test_startup.moc"
