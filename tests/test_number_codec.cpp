/*
 * Checks the conversions between 64-bit values, hex texts of a given width and decimal texts.
 * Nearly every test is a table: the _data slot fills the rows and the slot of the same name runs
 * once for each. Widths are in bits and a hex digit covers four of them, so a byte is two digits
 * and a qword sixteen. Hex texts are read as two's complement, which is why the rows gather around
 * the sign bit and the ends of each range.
 */
#include <QTest>
#include <limits>

#include "number_codec.h"

namespace {
// Named here because the minimum cannot be written as a plain literal: 9223372036854775808 does
// not fit the signed type before the minus is applied.
constexpr qint64 kMin64 = std::numeric_limits<qint64>::min();
constexpr qint64 kMax64 = std::numeric_limits<qint64>::max();
}  // namespace

class NumberCodecTest : public QObject {
    Q_OBJECT

private slots:
    void powerOf_data();
    void powerOf();
    void hexToValue_data();
    void hexToValue();
    void valueToHex_data();
    void valueToHex();
    void roundTripsEveryWidthExtreme_data();
    void roundTripsEveryWidthExtreme();
    void padToWidth_data();
    void padToWidth();
    void decimalTexts_data();
    void decimalTexts();
};

void NumberCodecTest::powerOf_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("2^0") << 0 << qint64{1};
    QTest::newRow("2^8") << 8 << qint64{256};
    QTest::newRow("2^16") << 16 << qint64{65536};
    QTest::newRow("2^32") << 32 << qint64{4294967296};
    // 2^63 is one more than the largest qint64, so its bit pattern reads as the minimum. One
    // doubling later the only set bit has left the 64 bits, and 0 remains.
    QTest::newRow("2^63 wraps to the minimum") << 63 << kMin64;
    QTest::newRow("2^64 wraps to 0") << 64 << qint64{0};
}

void NumberCodecTest::powerOf()
{
    // QFETCH needs the exact type given to addColumn, so the count is fetched as int and narrowed
    // only in the call.
    QFETCH(int, count);
    QFETCH(qint64, expected);
    QCOMPARE(PowerOf(2, static_cast<uint16_t>(count)), expected);
}

void NumberCodecTest::hexToValue_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("byte max") << QByteArray("7F") << qint64{127};
    // 80 has the top bit of its two digits set: 128 - 256 = -128.
    QTest::newRow("byte min") << QByteArray("80") << qint64{-128};
    QTest::newRow("byte -1") << QByteArray("FF") << qint64{-1};
    QTest::newRow("word 0") << QByteArray("0000") << qint64{0};
    QTest::newRow("word min") << QByteArray("8000") << qint64{-32768};
    // ABCD is 43981 unsigned. The top bit of four digits is set, so 65536 is subtracted, which
    // gives -21555.
    QTest::newRow("word -0x5433") << QByteArray("ABCD") << qint64{-21555};
    QTest::newRow("dword max") << QByteArray("7FFFFFFF") << qint64{2147483647};
    QTest::newRow("dword min") << QByteArray("80000000") << qint64{-2147483648};
    QTest::newRow("qword -1") << QByteArray("FFFFFFFFFFFFFFFF") << qint64{-1};
    QTest::newRow("qword min") << QByteArray("8000000000000000") << kMin64;
    QTest::newRow("qword max") << QByteArray("7FFFFFFFFFFFFFFF") << kMax64;
    // The digits all differ, so a swapped or dropped one changes the value.
    QTest::newRow("qword digits") << QByteArray("0123456789ABCDEF") << qint64{0x0123456789ABCDEF};
    QTest::newRow("empty") << QByteArray() << qint64{0};
    // The text's length, not a width, decides where the sign bit is.
    QTest::newRow("one digit 8") << QByteArray("8") << qint64{-8};
}

void NumberCodecTest::hexToValue()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, expected);
    QCOMPARE(HexToValue(text.toStdString()), expected);
}

void NumberCodecTest::valueToHex_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("byte -1") << qint64{-1} << 8 << QByteArray("FF");
    QTest::newRow("byte min") << qint64{-128} << 8 << QByteArray("80");
    // The width sets the least number of digits, hence the leading zero.
    QTest::newRow("byte 5") << qint64{5} << 8 << QByteArray("05");
    QTest::newRow("word 0") << qint64{0} << 16 << QByteArray("0000");
    QTest::newRow("word 42") << qint64{42} << 16 << QByteArray("002A");
    // The reverse of the hexToValue row: -21555 + 65536 = 43981, which is ABCD.
    QTest::newRow("word -21555") << qint64{-21555} << 16 << QByteArray("ABCD");
    QTest::newRow("dword -1") << qint64{-1} << 32 << QByteArray("FFFFFFFF");
    QTest::newRow("dword min") << qint64{-2147483648} << 32 << QByteArray("80000000");
    QTest::newRow("qword 0") << qint64{0} << 64 << QByteArray("0000000000000000");
    QTest::newRow("qword -1") << qint64{-1} << 64 << QByteArray("FFFFFFFFFFFFFFFF");
    QTest::newRow("qword min") << kMin64 << 64 << QByteArray("8000000000000000");
    QTest::newRow("qword max") << kMax64 << 64 << QByteArray("7FFFFFFFFFFFFFFF");
    QTest::newRow("qword -2") << qint64{-2} << 64 << QByteArray("FFFFFFFFFFFFFFFE");
    // Outside the width nothing is cut off.
    QTest::newRow("256 at byte") << qint64{256} << 8 << QByteArray("100");
}

void NumberCodecTest::valueToHex()
{
    QFETCH(qint64, value);
    QFETCH(int, width);
    QFETCH(QByteArray, expected);
    // Both sides are QByteArray so that Qt Test can print the two texts when they differ.
    QCOMPARE(QByteArray::fromStdString(ValueToHex(value, width)), expected);
}

void NumberCodecTest::roundTripsEveryWidthExtreme_data()
{
    QTest::addColumn<int>("width");
    for (const int width : {8, 16, 32, 64}) {
        QTest::addRow("%d bits", width) << width;
    }
}

void NumberCodecTest::roundTripsEveryWidthExtreme()
{
    QFETCH(int, width);
    // Width 64 takes the constants because 1 << 63 is already the minimum, and subtracting 1 from
    // it would overflow. At width 8 the formulas give 127 and -128.
    const qint64 max = width == 64 ? kMax64 : (qint64{1} << (width - 1)) - 1;
    const qint64 min = width == 64 ? kMin64 : -max - 1;
    // Both ends with their neighbours, and the values around zero where the sign changes.
    for (const qint64 value : {min, min + 1, qint64{-1}, qint64{0}, qint64{1}, max - 1, max}) {
        const std::string text = ValueToHex(value, width);
        // The length matters for the way back, since HexToValue finds the sign bit by it: "8"
        // reads as -8, while "08" reads as 8.
        QCOMPARE(text.size(), static_cast<size_t>(width / 4));
        QCOMPARE(HexToValue(text), value);
    }
}

void NumberCodecTest::padToWidth_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("expected");
    // Width 16 asks for four digits, so three zeros go in front of the 3.
    QTest::newRow("short word") << QByteArray("3") << 16 << QByteArray("0003");
    QTest::newRow("empty byte") << QByteArray() << 8 << QByteArray("00");
    QTest::newRow("full dword") << QByteArray("89ABCDEF") << 32 << QByteArray("89ABCDEF");
    // Five digits at width 16 come back whole: padding adds digits but does not cut them.
    QTest::newRow("too long kept") << QByteArray("12345") << 16 << QByteArray("12345");
    QTest::newRow("short qword") << QByteArray("F") << 64 << QByteArray("000000000000000F");
}

void NumberCodecTest::padToWidth()
{
    QFETCH(QByteArray, text);
    QFETCH(int, width);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(PadToWidth(text.toStdString(), width)), expected);
}

void NumberCodecTest::decimalTexts_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QByteArray>("decimal");
    // Two forms of the same value: decimal puts a negative number in parentheses, plain leaves it
    // bare. They agree for zero and above.
    QTest::addColumn<QByteArray>("plain");
    QTest::newRow("0") << qint64{0} << QByteArray("0") << QByteArray("0");
    QTest::newRow("5") << qint64{5} << QByteArray("5") << QByteArray("5");
    QTest::newRow("-1") << qint64{-1} << QByteArray("(-1)") << QByteArray("-1");
    QTest::newRow("-5") << qint64{-5} << QByteArray("(-5)") << QByteArray("-5");
    QTest::newRow("max") << kMax64 << QByteArray("9223372036854775807")
                         << QByteArray("9223372036854775807");
    // The minimum has no positive counterpart in 64 bits, so a conversion that negates the value
    // first would go wrong on this row.
    QTest::newRow("min") << kMin64 << QByteArray("(-9223372036854775808)")
                         << QByteArray("-9223372036854775808");
}

void NumberCodecTest::decimalTexts()
{
    QFETCH(qint64, value);
    QFETCH(QByteArray, decimal);
    QFETCH(QByteArray, plain);
    QCOMPARE(QByteArray::fromStdString(DecimalText(value)), decimal);
    QCOMPARE(QByteArray::fromStdString(PlainDecimalText(value)), plain);
}

// The codec needs no application object, so the test runs without creating one.
QTEST_APPLESS_MAIN(NumberCodecTest)
#include "test_number_codec.moc"
