#include <QApplication>
#include <QStyle>
#include <QtTest>
#include <algorithm>

#include "expected_scale.h"
#include "startup.h"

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
};

void StartupTest::scalingPassesFractionalFactorsThrough()
{
    QCOMPARE(QGuiApplication::highDpiScaleFactorRoundingPolicy(),
             Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void StartupTest::namesTheApplication()
{
    QCOMPARE(QApplication::applicationName(), QString("hexcalc"));
    QCOMPARE(QGuiApplication::desktopFileName(), QString("org.brindleford.HexCalculator"));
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
    std::ranges::sort(sizes);
    QCOMPARE(sizes, (QList<int>{16, 24, 32, 48, 64}));
    QVERIFY(!icon.pixmap(64).toImage().isNull());
}

void StartupTest::endsWhenTheLastWindowCloses()
{
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTimer::singleShot(0, &window, &QWidget::close);
    // If the application did not quit, exec() would wait for the watchdog.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    bool timedOut = false;
    connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(5000);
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
    QCOMPARE(drawn.size(), QSize(qRound(266 * factor), qRound(582 * factor)));
}

// Windows draws in its own style, from the plugin the build ships; elsewhere
// Qt's Fusion.
void StartupTest::stylesAsThePlatformDoes()
{
    const bool windows = QGuiApplication::platformName() == QLatin1String("windows");
    QCOMPARE(QApplication::style()->name().toLower(), QString(windows ? "windowsvista" : "fusion"));
}

int main(int argc, char* argv[])
{
    PrepareApplication();
    QApplication application(argc, argv);
    ConfigureApplication();
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_startup.moc"
