#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "box_answerer.h"
#include "button_icon_style.h"
#include "scripted_calculator.h"
#include "tf_calculator.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Bytes the allocator holds for the program right now.
long long HeapInUse()
{
#ifdef __GLIBC__
    return static_cast<long long>(mallinfo2().uordblks);
#else
    return 0;
#endif
}

// Makes Qt's accessibility active, as a running screen reader does.
void IgnoreUpdate(QAccessibleEvent* /*event*/) {}

}  // namespace

class MessageBoxMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void inputErrorBoxesLeaveNoMemory_data();
    void inputErrorBoxesLeaveNoMemory();
    void cleanup();
};

void MessageBoxMemoryTest::initTestCase()
{
    QApplication::setStyle(new ButtonIconStyle);
}

void MessageBoxMemoryTest::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
}

void MessageBoxMemoryTest::inputErrorBoxesLeaveNoMemory_data()
{
    QTest::addColumn<bool>("accessible");
    QTest::newRow("accessibility off") << false;
    QTest::newRow("accessibility on") << true;
}

void MessageBoxMemoryTest::inputErrorBoxesLeaveNoMemory()
{
#ifndef __GLIBC__
    QSKIP("reads glibc's allocator statistics");
#endif
    QFETCH(bool, accessible);
    if (accessible) {
        QAccessible::installUpdateHandler(IgnoreUpdate);
    }
    TfCalculator window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ClickKeys(window, "1 2 3 4");  // a full word: each further digit is refused

    const auto refuseDigits = [&](int count) {
        for (int i = 0; i < count; ++i) {
            BoxAnswerer answerer([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
            ClickKeys(window, "5");
            QVERIFY2(answerer.Answered(), "no input-error box came, or it stayed open");
        }
    };
    refuseDigits(50);  // first uses fill caches: fonts, style data, icons
    const long long before = HeapInUse();
    constexpr int kBoxes = 300;
    refuseDigits(kBoxes);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const long long growth = HeapInUse() - before;
    // Boxes that each made their own icons grew the heap by about 2 KiB a box.
    QVERIFY2(
        growth < 64LL * 1024,
        qPrintable(QString("the heap grew by %1 bytes over %2 boxes").arg(growth).arg(kBoxes)));
    QCOMPARE(window.State().EntryText, std::string("1234"));
}

QTEST_MAIN(MessageBoxMemoryTest)
#include "test_message_box_memory.moc"
