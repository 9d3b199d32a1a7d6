#include <QCloseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "scripted_calculator.h"
#include "time_scale.h"

// Ending the program: File > Exit and the window's close box both end the
// event loop with 0, whatever calculation is open.
class WindowLifetimeTest : public QObject {
    Q_OBJECT

private slots:
    void endsTheEventLoop_data();
    void endsTheEventLoop();
    void globalReferenceFollowsTheWindow();
};

void WindowLifetimeTest::endsTheEventLoop_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("File > Exit") << false;
    QTest::newRow("close box") << true;
}

void WindowLifetimeTest::endsTheEventLoop()
{
    QFETCH(bool, closeBox);
    ScriptedCalculator window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ClickKeys(window, "1 2 + 3");
    QTimer::singleShot(0, &window, [&] {
        if (closeBox) {
            // What the platform sends when the user clicks the close box.
            QCloseEvent close;
            QCoreApplication::sendEvent(window.windowHandle(), &close);
        } else {
            window.findChild<QAction*>("mFileExit")->trigger();
        }
    });
    // A safety net: a loop that does not end fails instead of hanging. It
    // belongs to this row, so that it cannot end a later row's loop.
    QTimer safetyNet;
    safetyNet.setSingleShot(true);
    connect(&safetyNet, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    safetyNet.start(ScaledMs(5000));
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window.isVisible());
    QVERIFY(window.boxes.empty());  // nothing asked
}

void WindowLifetimeTest::globalReferenceFollowsTheWindow()
{
    {
        TfCalculator window;
        QCOMPARE(fCalculator, static_cast<CalculatorWindow*>(&window));
    }
    QCOMPARE(fCalculator, nullptr);

    // The newest window holds the reference; an older one that goes first
    // leaves it alone.
    auto older = std::make_unique<TfCalculator>();
    TfCalculator newer;
    older.reset();
    QCOMPARE(fCalculator, static_cast<CalculatorWindow*>(&newer));
}

QTEST_MAIN(WindowLifetimeTest)
#include "test_window_lifetime.moc"
