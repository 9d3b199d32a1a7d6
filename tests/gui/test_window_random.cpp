// A long seeded run of random user actions over the real widgets, checking
// after each one that the calculator's state is one it may be in.
#include <QTest>
#include <random>

#include "scripted_calculator.h"

namespace {

const QStringList kKeys = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",     "A",  "B",  "C",
                           "D", "E", "F", "+", "-", "×", "/", "%", "=", "Clear", "MS", "MR", "MC"};

bool IsFailure(const std::string& text)
{
    return text == "Error" || text == "Overflow";
}

bool IsHex(const std::string& text)
{
    return text.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

int SelectorIndexOf(int width)
{
    return width == 8 ? 0 : width == 16 ? 1 : width == 32 ? 2 : 3;
}

}  // namespace

class WindowRandomTest : public QObject {
    Q_OBJECT

private slots:
    void randomActionsKeepTheStateSound_data();
    void randomActionsKeepTheStateSound();
};

void WindowRandomTest::randomActionsKeepTheStateSound_data()
{
    QTest::addColumn<unsigned>("seed");
    for (const unsigned seed : {1U, 2U, 3U}) {
        QTest::addRow("seed %u", seed) << seed;
    }
}

void WindowRandomTest::randomActionsKeepTheStateSound()
{
    QFETCH(unsigned, seed);
    std::mt19937 random(seed);
    ScriptedCalculator window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* list = ControlOf<QComboBox>(window, "cobSize");
    auto* messagesOff = window.findChild<QAction*>("mOptionsMessOff");

    for (int step = 0; step < 1500; ++step) {
        const CalculatorState before = window.State();
        QString action;
        const unsigned roll = random() % 100;
        if (roll < 4) {
            action = "toggle messages";
            messagesOff->trigger();
        } else if (roll < 6) {
            // A division by zero now and then: "Error" is rare by chance.
            action = "/ 0 =";
            ClickKeys(window, action);
        } else if (roll < 11) {
            const bool down = random() % 2 == 0;
            action = down ? "selector down" : "selector up";
            window.answers = {random() % 2 == 0 ? MessageAnswer::Yes : MessageAnswer::No};
            list->setFocus();
            QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
        } else {
            // Digits most often, so that operands reach every width.
            action = roll < 60 ? kKeys[static_cast<int>(random() % 16)]
                               : kKeys[static_cast<int>(random() % kKeys.size())];
            ClickKeys(window, action);
        }
        const QByteArray where = "step " + QByteArray::number(step) + ": " + action.toUtf8();
        const CalculatorState& s = window.State();
        const auto digits = static_cast<size_t>(s.NumberSize / 4);

        QVERIFY2(
            s.NumberSize == 8 || s.NumberSize == 16 || s.NumberSize == 32 || s.NumberSize == 64,
            where);
        QVERIFY2(list->currentIndex() == SelectorIndexOf(s.NumberSize), where);
        QVERIFY2(s.KeyState >= -1 && s.KeyState <= 1, where);
        QVERIFY2(s.MemoryText.size() == digits && IsHex(s.MemoryText), where);
        QVERIFY2(s.AccumulatorText.empty() || s.AccumulatorText.size() == digits, where);
        QVERIFY2(s.EntryText.size() <= digits && IsHex(s.EntryText), where);
        if (s.KeyState == 0) {
            QVERIFY2(!s.EntryText.empty(), where);
        }
        QVERIFY2(
            IsFailure(s.DisplayText) || (s.DisplayText.size() <= digits && IsHex(s.DisplayText)),
            where);
        // A failure is left only by Clear or by a width change: the memory
        // keys and a refused width change leave it on the display.
        const bool leaves = action == "Clear" || s.NumberSize != before.NumberSize;
        if (IsFailure(before.DisplayText) && !leaves) {
            QVERIFY2(s.DisplayText == before.DisplayText, where);
            QVERIFY2(s.EntryText == before.EntryText, where);
        }
        // The edits show exactly the texts of the state.
        const Displays shown = ReadDisplays(window);
        QVERIFY2(shown.main.toStdString() == s.DisplayText, where);
        QVERIFY2(shown.hex.toStdString() == s.HexLineText, where);
        QVERIFY2(shown.dec.toStdString() == s.DecLineText, where);
    }
}

QTEST_MAIN(WindowRandomTest)
#include "test_window_random.moc"
