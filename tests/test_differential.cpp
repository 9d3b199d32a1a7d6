// Drives the engine with key presses and compares every display with a
// reference written independently: exact arithmetic in 128 bits and its own
// text formatting.
#include <QTest>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <random>
#include <vector>

#include "engine_driver.h"
#include "qt_printing.h"

namespace {

// Wide enough for any 64-bit product: the largest magnitude is 2^63 * 2^63 = 2^126. __extension__
// keeps pedantic builds from warning about the non-standard type.
__extension__ using Wide = __int128;

// An operator and the operand to its right. The left side is the running result, so a chain needs
// only its first value besides the steps.
struct Step {
    char op;
    int64_t operand;
};

struct Expected {
    std::string display, hexLine, decLine;
};

std::string RefHex(int64_t value, int width)
{
    // Shifting a 64-bit value by 64 is undefined, so that width gets its mask directly. At width 8
    // the mask is 0xFF, which turns -1 into "FF" instead of sixteen F digits.
    const uint64_t mask = width == 64 ? ~uint64_t{0} : (uint64_t{1} << width) - 1;
    std::array<char, 24> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%0*" PRIX64, width / 4,
                  static_cast<uint64_t>(value) & mask);
    return buffer.data();
}

// Builds the digits from the right by repeated division. The remainder takes the sign of the
// value, so each digit is negated rather than the whole number: -12 gives -2, then -1, and ends as
// "-12". The do loop runs once for 0 and yields "0".
std::string RefPlain(Wide value)
{
    const bool negative = value < 0;
    std::string digits;
    do {
        const auto digit = static_cast<int>(value % 10);
        digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -digit : digit)));
        value /= 10;
    } while (value != 0);
    return negative ? "-" + digits : digits;
}

std::string RefOperand(int64_t value)
{
    return value < 0 ? "(" + RefPlain(value) + ")" : RefPlain(value);
}

// The keys that type an operand: its hex digits without leading zeros.
std::string Typed(int64_t value, int width)
{
    // At width 8, 5 is "05" and is typed as "5", while -1 is typed as "FF". Zero has no non-zero
    // digit to start from, yet one key must still be pressed.
    const std::string hex = RefHex(value, width);
    const auto first = hex.find_first_not_of('0');
    return first == std::string::npos ? "0" : hex.substr(first);
}

// Left to right; the last step's operator is the key that ends the sequence.
Expected Reference(int width, int64_t first, const std::vector<Step>& steps, char last)
{
    // Width 8 gives -128 to 127. The shift is done in 128 bits so that 1 << 63 does not overflow
    // at width 64.
    const Wide min = -(Wide{1} << (width - 1));
    const Wide max = (Wide{1} << (width - 1)) - 1;
    // Both lines open with the first operand and its operator, so steps must not be empty.
    Expected e{.display = RefHex(first, width),
               .hexLine = RefHex(first, width) + " " + steps[0].op,
               .decLine = RefOperand(first) + " " + steps[0].op};
    Wide acc = first;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Wide b = steps[i].operand;
        // The key that follows an operand is what evaluates the step: the next step's operator, or
        // last at the end of the chain.
        const char next = i + 1 < steps.size() ? steps[i + 1].op : last;
        Wide r = 0;
        switch (steps[i].op) {
        case '+':
            r = acc + b;
            break;
        case '-':
            r = acc - b;
            break;
        case 'x':
            r = acc * b;
            break;
        case '/':
            // The 0 only keeps the host from dividing by zero. The check after the switch returns
            // before r is used.
            r = b == 0 ? 0 : acc / b;
            break;
        case '%':
            r = b == 0 ? 0 : acc % b;
            break;
        default:
            QTest::qFail("bad operator", __FILE__, __LINE__);
        }
        const std::string hexOperand = RefHex(steps[i].operand, width);
        // Returning here means that any later keys of the chain must leave all three displays as
        // the failure left them.
        if (b == 0 && (steps[i].op == '/' || steps[i].op == '%')) {
            return {.display = "Error",
                    .hexLine = e.hexLine + " " + hexOperand,
                    .decLine = e.decLine + " 0"};
        }
        // The exact result is tested, so -128 / -1 at width 8 gives 128 and overflows, while -128
        // % -1 gives 0 and does not.
        if (r < min || r > max) {
            return {.display = "Overflow",
                    .hexLine = e.hexLine + " " + hexOperand,
                    .decLine = e.decLine + " " + RefOperand(steps[i].operand)};
        }
        acc = r;
        const std::string hexResult = RefHex(static_cast<int64_t>(acc), width);
        e.display = hexResult;
        // At width 8, 3+4= ends as "03 + 04 = 07" and "3 + 4 = 7". A negative operand is in
        // parentheses, a negative result is not.
        if (next == '=') {
            e.hexLine += " " + hexOperand + " = ";
            e.hexLine += hexResult;
            e.decLine += " " + RefOperand(steps[i].operand) + " = " + RefPlain(acc);
        } else {
            // Within a chain the lines gather operands only: 1+2+ at width 8 gives "01 + 02 +",
            // with the sum 03 on the main display alone.
            e.hexLine += " " + hexOperand + " " + next;
            e.decLine += " " + RefOperand(steps[i].operand) + " " + next;
        }
    }
    return e;
}

// Fails the test with the key sequence when any display differs.
bool Matches(int width, int64_t first, const std::vector<Step>& steps, char last)
{
    std::string keys = Typed(first, width);
    for (const Step& step : steps) {
        keys += step.op + Typed(step.operand, width);
    }
    keys += last;
    EngineDriver calc(width);
    calc.Press(keys);
    const Expected e = Reference(width, first, steps, last);
    const auto where = QByteArray::number(width) + " bits, keys " + Q(keys);
    // The displays are compared once, after the last key. The && stops at the first difference, so
    // a failing sequence reports one mismatch.
    return QTest::qCompare(Q(calc.window.display), Q(e.display), where, "reference", __FILE__,
                           __LINE__) &&
           QTest::qCompare(Q(calc.window.displayHex), Q(e.hexLine), where, "reference", __FILE__,
                           __LINE__) &&
           QTest::qCompare(Q(calc.window.displayDec), Q(e.decLine), where, "reference", __FILE__,
                           __LINE__);
}

constexpr std::array kOperators = {'+', '-', 'x', '/', '%'};

// Values where arithmetic goes wrong most often, for a width.
std::vector<int64_t> Boundaries(int width)
{
    // The minimum is derived from the maximum because its magnitude does not fit the type. The
    // last two entries are 2^(width/2) with either sign: at width 16, 256 * 256 = 65536 is far out
    // of range, while max / 2 doubled just fits.
    const int64_t max = width == 64 ? INT64_MAX : (int64_t{1} << (width - 1)) - 1;
    const int64_t min = -max - 1;
    return {0,
            1,
            -1,
            2,
            -2,
            min,
            min + 1,
            min + 2,
            max,
            max - 1,
            max / 2,
            min / 2,
            int64_t{1} << (width / 2),
            -(int64_t{1} << (width / 2))};
}

}  // namespace

class DifferentialTest : public QObject {
    Q_OBJECT

private slots:
    void everyBytePairUnderEveryOperator();
    void seededChainsAtWiderWidths_data();
    void seededChainsAtWiderWidths();
};

void DifferentialTest::everyBytePairUnderEveryOperator()
{
    for (const char op : kOperators) {
        for (int a = -128; a <= 127; ++a) {
            for (int b = -128; b <= 127; ++b) {
                // Matches has already recorded the failure, so the return only stops the remaining
                // pairs from running.
                if (!Matches(8, a, {{.op = op, .operand = b}}, '=')) {
                    return;
                }
            }
        }
    }
}

void DifferentialTest::seededChainsAtWiderWidths_data()
{
    QTest::addColumn<int>("width");
    for (const int width : {16, 32, 64}) {
        QTest::addRow("%d bits", width) << width;
    }
}

void DifferentialTest::seededChainsAtWiderWidths()
{
    QFETCH(int, width);
    // A fixed seed per width makes each row repeat the same chains on every run.
    std::mt19937_64 random(20261222U + static_cast<unsigned>(width));
    const std::vector<int64_t> boundaries = Boundaries(width);
    const auto value = [&]() -> int64_t {
        switch (random() % 4) {
        case 0:
        case 1:
            return boundaries[random() % boundaries.size()];
        case 2:  // small magnitudes keep chains from overflowing at once
            return static_cast<int64_t>(random() % 33) - 16;
        default:
            // Uniform over the width: sign-extend random low bits.
            return static_cast<int64_t>(random() << (64 - width)) >> (64 - width);
        }
    };
    for (int sample = 0; sample < 20000; ++sample) {
        const int64_t first = value();
        std::vector<Step> steps(1 + random() % 3);
        for (Step& step : steps) {
            // A braced list is evaluated left to right, so the operator is drawn before the
            // operand and the sequence stays reproducible.
            step = {.op = kOperators.at(random() % kOperators.size()), .operand = value()};
        }
        // About a quarter of the chains end on an operator, which checks the unfinished form of
        // the lines as well.
        const char last = random() % 4 == 0 ? kOperators.at(random() % kOperators.size()) : '=';
        if (!Matches(width, first, steps, last)) {
            return;
        }
    }
}

QTEST_APPLESS_MAIN(DifferentialTest)
#include "test_differential.moc"
