/*
 * Types key strings into a calculator engine through EngineDriver and compares what comes out: the
 * text and calls held by calc.window, and the fields of calc.state. The data table covers signed
 * arithmetic and its failures at widths from 8 to 64 bits, and the remaining tests look at write
 * order, ignored keys and the state left after a result or a failure. Test functions build their
 * own driver, so nothing carries over between cases.
 */
#include <QTest>

#include "engine_driver.h"
#include "qt_printing.h"

namespace {
// Sixteen hex digits fill 64 bits. With only the top bit set this reads as -9223372036854775808,
// whose positive counterpart does not fit, so the rows below use it to reach the edge of the
// range.
const QByteArray kQwordMin = "8" + QByteArray(15, '0');
const QByteArray kQwordMinusOne(16, 'F');
}  // namespace

class OperatorEvaluationTest : public QObject {
    Q_OBJECT

private slots:
    void keySequences_data();
    void keySequences();
    void actingOperatorWritesAllThreeDisplaysInOrder();
    void ignoredOperatorWritesNothing_data();
    void ignoredOperatorWritesNothing();
    void equalsLeavesTheResultAsTheNextOperand();
    void failureKeepsTheFailedOperandAndOpenExpression();
};

// The hex line pads operands to width / 4 digits. The decimal line shows them signed, with
// negative operands in parentheses but a negative result bare. Where the display expects Overflow
// or Error, both lines stop after the second operand, without "=" or a result.
void OperatorEvaluationTest::keySequences_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("hexLine");
    QTest::addColumn<QByteArray>("decLine");

    // Keys are hex, so 12 is 18. Working left to right gives (18 + 3) x 2 = 42, or 2A; multiplying
    // first would give 24, or 0018.
    QTest::newRow("no precedence")
        << 16 << QByteArray("12+3x2=") << QByteArray("002A")
        << QByteArray("0012 + 0003 x 0002 = 002A") << QByteArray("18 + 3 x 2 = 42");
    QTest::newRow("negative first operand")
        << 8 << QByteArray("FF+") << QByteArray("FF") << QByteArray("FF +") << QByteArray("(-1) +");
    QTest::newRow("negative result") << 8 << QByteArray("3-8=") << QByteArray("FB")
                                     << QByteArray("03 - 08 = FB") << QByteArray("3 - 8 = -5");
    // F9 is 249 - 256 = -7, and -7 / 2 = -3.5 becomes -3, which is FD. Rounding down would give
    // -4, or FC.
    QTest::newRow("quotient truncates toward zero")
        << 8 << QByteArray("F9/2=") << QByteArray("FD") << QByteArray("F9 / 02 = FD")
        << QByteArray("(-7) / 2 = -3");
    // Matches the truncated quotient above: -7 - (-3 x 2) = -1, or FF. A remainder that followed
    // the divisor's sign would be 1.
    QTest::newRow("remainder takes the left sign")
        << 8 << QByteArray("F9%2=") << QByteArray("FF") << QByteArray("F9 % 02 = FF")
        << QByteArray("(-7) % 2 = -1");
    QTest::newRow("byte sum overflow") << 8 << QByteArray("7F+1=") << QByteArray("Overflow")
                                       << QByteArray("7F + 01") << QByteArray("127 + 1");
    QTest::newRow("byte difference overflow") << 8 << QByteArray("80-1=") << QByteArray("Overflow")
                                              << QByteArray("80 - 01") << QByteArray("(-128) - 1");
    // -128 x -1 = 128, one past the largest signed byte, 127.
    QTest::newRow("byte product overflow") << 8 << QByteArray("80xFF=") << QByteArray("Overflow")
                                           << QByteArray("80 x FF") << QByteArray("(-128) x (-1)");
    QTest::newRow("byte quotient overflow") << 8 << QByteArray("80/FF=") << QByteArray("Overflow")
                                            << QByteArray("80 / FF") << QByteArray("(-128) / (-1)");
    QTest::newRow("division by zero") << 16 << QByteArray("9/0=") << QByteArray("Error")
                                      << QByteArray("0009 / 0000") << QByteArray("9 / 0");
    QTest::newRow("remainder by zero") << 32 << QByteArray("9%0=") << QByteArray("Error")
                                       << QByteArray("00000009 % 00000000") << QByteArray("9 % 0");
    QTest::newRow("qword sum") << 64 << QByteArray("5+3=") << QByteArray("0000000000000008")
                               << QByteArray(
                                      "0000000000000005 + 0000000000000003 = 0000000000000008")
                               << QByteArray("5 + 3 = 8");
    QTest::newRow("qword sum overflow")
        << 64 << "7" + QByteArray(15, 'F') + "+1=" << QByteArray("Overflow")
        << QByteArray("7FFFFFFFFFFFFFFF + 0000000000000001")
        << QByteArray("9223372036854775807 + 1");
    QTest::newRow("qword difference overflow")
        << 64 << kQwordMin + "-1=" << QByteArray("Overflow") << kQwordMin + " - 0000000000000001"
        << QByteArray("(-9223372036854775808) - 1");
    QTest::newRow("qword product overflow")
        << 64 << kQwordMin + "x" + kQwordMinusOne + "=" << QByteArray("Overflow")
        << kQwordMin + " x " + kQwordMinusOne << QByteArray("(-9223372036854775808) x (-1)");
    // C++ leaves this quotient undefined for qint64, and on x86 the divide instruction traps, so
    // the case has to be caught before dividing.
    QTest::newRow("qword min / -1")
        << 64 << kQwordMin + "/" + kQwordMinusOne + "=" << QByteArray("Overflow")
        << kQwordMin + " / " + kQwordMinusOne << QByteArray("(-9223372036854775808) / (-1)");
    // The true remainder is 0 and fits, so a result is expected here and not Overflow, even though
    // C++ leaves this expression undefined as well.
    QTest::newRow("qword min % -1")
        << 64 << kQwordMin + "%" + kQwordMinusOne + "=" << QByteArray(16, '0')
        << kQwordMin + " % " + kQwordMinusOne + " = " + QByteArray(16, '0')
        << QByteArray("(-9223372036854775808) % (-1) = 0");
    // -2^62 + -2^62 is exactly -2^63, the lowest value that fits. An overflow check that is off by
    // one would reject it.
    QTest::newRow("qword min reached exactly")
        << 64 << "C" + QByteArray(15, '0') + "+C" + QByteArray(15, '0') + "=" << kQwordMin
        << "C" + QByteArray(15, '0') + " + C" + QByteArray(15, '0') + " = " + kQwordMin
        << QByteArray("(-4611686018427387904) + (-4611686018427387904) = -9223372036854775808");
    QTest::newRow("dword product at the limit")
        << 32 << QByteArray("FFFF8000x10000=") << QByteArray("80000000")
        << QByteArray("FFFF8000 x 00010000 = 80000000")
        << QByteArray("(-32768) x 65536 = -2147483648");
    QTest::newRow("second operator ignored")
        << 16 << QByteArray("5++3=") << QByteArray("0008") << QByteArray("0005 + 0003 = 0008")
        << QByteArray("5 + 3 = 8");
    // The minus neither replaces the pending plus nor makes the 3 negative; either reading would
    // give 2.
    QTest::newRow("other second operator ignored")
        << 16 << QByteArray("5+-3=") << QByteArray("0008") << QByteArray("0005 + 0003 = 0008")
        << QByteArray("5 + 3 = 8");
    QTest::newRow("= as first operator") << 16 << QByteArray("5=") << QByteArray("0005")
                                         << QByteArray("0005 =") << QByteArray("5 =");
    // After "5=" the pending operator is "=", so the + that follows 3 computes nothing. The
    // display goes back to the left operand, 0005, while both lines gain the 3 and the +.
    QTest::newRow("pending = applies nothing")
        << 16 << QByteArray("5=3+") << QByteArray("0005") << QByteArray("0005 = 0003 +")
        << QByteArray("5 = 3 +");
    QTest::newRow("result starts a new expression")
        << 16 << QByteArray("1+2=+4=") << QByteArray("0007") << QByteArray("0003 + 0004 = 0007")
        << QByteArray("3 + 4 = 7");
    // No digit is typed between the two "=" keys, so the result 8 becomes the first operand of a
    // fresh line.
    QTest::newRow("second = restarts with the result")
        << 16 << QByteArray("5+3==") << QByteArray("0008") << QByteArray("0008 =")
        << QByteArray("8 =");
    QTest::newRow("operators ignored after Error")
        << 16 << QByteArray("9/0=+-x/%=") << QByteArray("Error") << QByteArray("0009 / 0000")
        << QByteArray("9 / 0");
}

void OperatorEvaluationTest::keySequences()
{
    QFETCH(int, width);
    QFETCH(QByteArray, keys);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, hexLine);
    QFETCH(QByteArray, decLine);
    EngineDriver calc(width);
    calc.Press(keys.toStdString());
    QCOMPARE(Q(calc.window.display), display);
    QCOMPARE(Q(calc.window.displayHex), hexLine);
    QCOMPARE(Q(calc.window.displayDec), decLine);
    // Every key string in the table ends with an operator, so this holds after operators that act
    // and after those that are ignored.
    QCOMPARE(calc.state.KeyState, 1);
}

void OperatorEvaluationTest::actingOperatorWritesAllThreeDisplaysInOrder()
{
    EngineDriver calc(16);
    calc.Press("1");
    // Drops the writes made before the +, so the recorded list starts with the operator under
    // test.
    calc.window.calls.clear();
    calc.Press("+");
    calc.Press("2=");
    // The operator rewrites the typed 1 as 0001 before updating the two lines. The digit 2 touches
    // the main display alone and stays unpadded until "=" replaces it with the result.
    QCOMPARE(Q(calc.window.calls),
             (QStringList{"edDisplay=0001", "edDisplayHex=0001 +", "edDisplayDec=1 +",
                          "edDisplay=2", "edDisplay=0003", "edDisplayHex=0001 + 0002 = 0003",
                          "edDisplayDec=1 + 2 = 3"}));
}

// Each row brings the engine to a point where "=" must do nothing. In the last one, 7FFF + 1 is
// 32768, past the 16-bit maximum of 32767.
void OperatorEvaluationTest::ignoredOperatorWritesNothing_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::newRow("no operand typed") << QByteArray("");
    QTest::newRow("second operator in a row") << QByteArray("1+");
    QTest::newRow("after Error") << QByteArray("1/0=");
    QTest::newRow("after Overflow") << QByteArray("7FFF+1=");
}

void OperatorEvaluationTest::ignoredOperatorWritesNothing()
{
    QFETCH(QByteArray, keys);
    EngineDriver calc(16);
    calc.Press(keys.toStdString());
    // A planted value: the 1 expected below can then only come from the ignored key itself, not
    // from the keys typed before it.
    calc.state.KeyState = -1;
    calc.window.calls.clear();
    calc.Press("=");
    QVERIFY(calc.window.calls.empty());
    QCOMPARE(calc.state.KeyState, 1);
}

void OperatorEvaluationTest::equalsLeavesTheResultAsTheNextOperand()
{
    EngineDriver calc(16);
    calc.Press("FFFE-1=");
    // FFFE is -2, and -2 - 1 = -3, or FFFD. The result sits in the entry with the accumulator
    // empty and a blank pending operator, so the next operator takes it as its left operand.
    QCOMPARE(Q(calc.state.EntryText), QByteArray("FFFD"));
    QVERIFY(calc.state.AccumulatorText.empty());
    QCOMPARE(calc.state.PendingOperator, ' ');
    QCOMPARE(calc.state.ResultValue, qint64{-3});
}

void OperatorEvaluationTest::failureKeepsTheFailedOperandAndOpenExpression()
{
    EngineDriver calc(16);
    // The "/" key first works out 4 x 2, which leaves 0008 in the accumulator. The "=" then fails
    // on the zero divisor, and that operand, the accumulator and the pending "/" all stay as they
    // were.
    calc.Press("4x2/0=");
    QCOMPARE(Q(calc.state.DisplayText), QByteArray("Error"));
    QCOMPARE(Q(calc.state.EntryText), QByteArray("0000"));
    QCOMPARE(Q(calc.state.AccumulatorText), QByteArray("0008"));
    QCOMPARE(calc.state.PendingOperator, '/');
}

QTEST_APPLESS_MAIN(OperatorEvaluationTest)
#include "test_operator_evaluation.moc"
