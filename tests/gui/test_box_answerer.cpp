// The helper that answers the window's message boxes must tell a box it
// closed from one it found and left open, or a test whose answer misses its
// button would pass with the box never answered.
#include <QPushButton>
#include <QTest>

#include "box_answerer.h"

class BoxAnswererTest : public QObject {
    Q_OBJECT

private slots:
    void tellsAnsweredFromLeftOpen_data();
    void tellsAnsweredFromLeftOpen();
    void givesUpWhenNoBoxComes();
};

void BoxAnswererTest::tellsAnsweredFromLeftOpen_data()
{
    QTest::addColumn<bool>("clickOk");
    QTest::newRow("its button clicked") << true;
    QTest::newRow("left open") << false;
}

void BoxAnswererTest::tellsAnsweredFromLeftOpen()
{
    QFETCH(bool, clickOk);
    QMessageBox box(QMessageBox::Information, "Caption", "Text", QMessageBox::Ok);
    const BoxAnswerer answerer([clickOk](QMessageBox& shown) {
        if (clickOk) {
            shown.button(QMessageBox::Ok)->click();
        }
    });
    box.exec();  // returns once the answer, or the answerer for it, closed it
    QVERIFY(answerer.BoxCame());
    QCOMPARE(answerer.Answered(), clickOk);
    QVERIFY(!box.isVisible());
}

void BoxAnswererTest::givesUpWhenNoBoxComes()
{
    bool called = false;
    const BoxAnswerer answerer([&called](QMessageBox&) { called = true; }, 200);
    QTest::qWait(400);
    QVERIFY(!answerer.BoxCame());
    QVERIFY(!answerer.Answered());
    QVERIFY(!called);
}

QTEST_MAIN(BoxAnswererTest)
#include "test_box_answerer.moc"
