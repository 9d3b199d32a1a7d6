/*
 * Checks which digit keys the engine accepts and what a refused one leaves behind. Each test types
 * keys through EngineDriver, then compares the calculator state with what the recording window
 * received. The entry limit is a quarter of the width in bits, one hex digit for four bits. Tests
 * that look at the effect of a single key clear the recorded calls first.
 */
#include <QTest>

#include "digit_entry.h"
#include "engine_driver.h"
#include "qt_printing.h"

class DigitEntryTest : public QObject {
    Q_OBJECT

private slots:
    void acceptsUpToTheWidthsDigitCount_data();
    void acceptsUpToTheWidthsDigitCount();
    void refusedDigitShowsTheInputErrorBox();
    void refusedDigitIsSilentWithMessagesOff();
    void refusesDigitsAfterAResultOrRecall_data();
    void refusesDigitsAfterAResultOrRecall();
    void firstDigitAfterAnOperatorReplacesTheDisplay();
    void acceptedDigitWritesOnlyTheMainDisplay();
    void digitsDoNothingWhileAFailureIsShown_data();
    void digitsDoNothingWhileAFailureIsShown();
};

void DigitEntryTest::acceptsUpToTheWidthsDigitCount_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<int>("boxes");
    QTest::newRow("word 12") << 16 << QByteArray("12") << QByteArray("12") << 0;
    QTest::newRow("word fifth digit") << 16 << QByteArray("12345") << QByteArray("1234") << 1;
    QTest::newRow("byte FFF") << 8 << QByteArray("FFF") << QByteArray("FF") << 1;
    // Two zeros already fill a byte, so the 7 is refused although the value would fit.
    QTest::newRow("byte leading zeros count") << 8 << QByteArray("007") << QByteArray("00") << 1;
    QTest::newRow("dword 8 digits") << 32 << QByteArray("89ABCDEF") << QByteArray("89ABCDEF") << 0;
    // Each surplus digit raises its own box: ten keys against a limit of eight make two.
    QTest::newRow("dword 10 digits")
        << 32 << QByteArray("89ABCDEF01") << QByteArray("89ABCDEF") << 2;
    QTest::newRow("qword 16 digits")
        << 64 << QByteArray("FEDCBA9876543210") << QByteArray("FEDCBA9876543210") << 0;
    QTest::newRow("qword 17 digits")
        << 64 << QByteArray("FEDCBA98765432101") << QByteArray("FEDCBA9876543210") << 1;
    QTest::newRow("first key 0") << 16 << QByteArray("0") << QByteArray("0") << 0;
}

void DigitEntryTest::acceptsUpToTheWidthsDigitCount()
{
    QFETCH(int, width);
    QFETCH(QByteArray, keys);
    QFETCH(QByteArray, entry);
    QFETCH(int, boxes);
    EngineDriver calc(width);
    calc.Press(keys.toStdString());
    QCOMPARE(Q(calc.state.EntryText), entry);
    // State and window are checked separately: the first shows what the engine holds, the second
    // what it sent to the edit.
    QCOMPARE(Q(calc.state.DisplayText), entry);
    QCOMPARE(Q(calc.window.display), entry);
    QCOMPARE(static_cast<int>(calc.window.boxes.size()), boxes);
    QCOMPARE(calc.state.KeyState, 0);
}

void DigitEntryTest::refusedDigitShowsTheInputErrorBox()
{
    EngineDriver calc(8);
    calc.Press("AB");
    // Drops the writes made by A and B, so that the list below holds only what C caused.
    calc.window.calls.clear();
    calc.Press("C");
    // The box is the sole call: a refused digit does not rewrite the display.
    QCOMPARE(Q(calc.window.calls), QStringList{"box:Input error"});
    const BoxRecord& box = calc.window.boxes.at(0);
    QCOMPARE(Q(box.text), QByteArray("Too many hexadecimal digits for actual number size!"));
    QVERIFY(box.kind == MessageKind::Error);
    QVERIFY(box.buttons == MessageButtons::Ok);
    QCOMPARE(Q(calc.state.EntryText), QByteArray("AB"));
}

void DigitEntryTest::refusedDigitIsSilentWithMessagesOff()
{
    EngineDriver calc(8);
    calc.window.messagesOff = true;
    calc.Press("12+");
    // An operator leaves KeyState at 1, and the next accepted digit sets it back to 0. This makes
    // sure the 0 checked at the end comes from the digits.
    QCOMPARE(calc.state.KeyState, 1);
    calc.Press("345");
    QVERIFY(calc.window.boxes.empty());
    // 3 replaces the old operand and 4 completes the byte. 5 is dropped, with no box to report it.
    QCOMPARE(Q(calc.state.EntryText), QByteArray("34"));
    QCOMPARE(calc.state.KeyState, 0);
}

void DigitEntryTest::refusesDigitsAfterAResultOrRecall_data()
{
    QTest::addColumn<bool>("recall");
    QTest::newRow("after =") << false;
    QTest::newRow("after MR") << true;
}

void DigitEntryTest::refusesDigitsAfterAResultOrRecall()
{
    QFETCH(bool, recall);
    EngineDriver calc(16);
    if (recall) {
        // Press knows no memory keys, so the recall is imitated by setting the state directly. The
        // memory text is already four digits long at width 16, which leaves no room for another.
        calc.state.EntryText = calc.state.MemoryText;  // what MR leaves behind
        calc.state.DisplayText = calc.state.EntryText;
    } else {
        calc.Press("1+2=");
    }
    // A copy, because the comparison after the key press needs the text from before it.
    const std::string shown = calc.state.DisplayText;
    calc.Press("5");
    QCOMPARE(calc.window.boxes.size(), size_t{1});
    QCOMPARE(Q(calc.state.DisplayText), Q(shown));
    QCOMPARE(calc.state.KeyState, 0);
}

void DigitEntryTest::firstDigitAfterAnOperatorReplacesTheDisplay()
{
    EngineDriver calc(16);
    calc.Press("12+");
    // The operator pads the typed operand to the full width, so "12" becomes "0012". The next
    // digit has to start afresh rather than append to it.
    QCOMPARE(Q(calc.window.display), QByteArray("0012"));
    calc.Press("3");
    QCOMPARE(Q(calc.window.display), QByteArray("3"));
    calc.Press("4");
    QCOMPARE(Q(calc.window.display), QByteArray("34"));
}

void DigitEntryTest::acceptedDigitWritesOnlyTheMainDisplay()
{
    EngineDriver calc(16);
    calc.Press("7");
    calc.Press("A");
    // One write for each key, carrying the whole entry so far. The hex and decimal lines stay
    // untouched until an operator is pressed.
    QCOMPARE(Q(calc.window.calls), (QStringList{"edDisplay=7", "edDisplay=7A"}));
}

void DigitEntryTest::digitsDoNothingWhileAFailureIsShown_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("Error") << 16 << QByteArray("9/0=") << QByteArray("Error");
    // 7F is 127, the largest signed byte, so adding 1 leaves the range.
    QTest::newRow("Overflow") << 8 << QByteArray("7F+1=") << QByteArray("Overflow");
}

void DigitEntryTest::digitsDoNothingWhileAFailureIsShown()
{
    QFETCH(int, width);
    QFETCH(QByteArray, keys);
    QFETCH(QByteArray, shown);
    EngineDriver calc(width);
    calc.Press(keys.toStdString());
    QCOMPARE(Q(calc.state.DisplayText), shown);
    const CalculatorState before = calc.state;
    calc.window.calls.clear();
    // Set by hand to the value that normally makes the next digit begin a new entry. If digits
    // were processed during a failure, they would reset it and replace the entry.
    calc.state.KeyState = 1;
    calc.Press("12");
    // Covers boxes too, since the window logs them in the same list: the digits are ignored
    // without a message.
    QVERIFY(calc.window.calls.empty());
    QCOMPARE(calc.state.KeyState, 1);
    QCOMPARE(Q(calc.state.EntryText), Q(before.EntryText));
    QCOMPARE(Q(calc.state.DisplayText), Q(before.DisplayText));
}

QTEST_APPLESS_MAIN(DigitEntryTest)
#include "test_digit_entry.moc"
