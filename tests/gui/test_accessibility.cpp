/*
 * Checks the window through Qt's accessibility interfaces, the way a screen reader meets it.
 * Names, roles and descriptions are read from one window shared by several tests; the text queries
 * and announcements use a new window per data row, so that earlier keys can't affect them.
 * Announcements are collected by an event filter on the window's "announcement" widget and
 * compared as a whole list, in order. Refused input doesn't block a test, as ScriptedCalculator
 * answers the message boxes itself.
 */
#include <QAccessible>
#include <QTest>
#include <array>
#include <string_view>

#include "scripted_calculator.h"

namespace {

// What the window announces: the names its notification appears with.
class AnnouncementRecorder : public QObject {
public:
    explicit AnnouncementRecorder(QWidget& window)
    {
        // The widget must exist by the time the recorder is built, since ControlOf ends the run
        // when it finds none.
        ControlOf<QWidget>(window, "announcement")->installEventFilter(this);
    }
    QStringList announced;

protected:
    bool eventFilter(QObject* notice, QEvent* event) override
    {
        // An announcement is recorded when the widget is shown, so its name has to be set before
        // that; a change of name on a widget already visible is not seen here.
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(notice);
            if (spoken->role() == QAccessible::Notification) {
                announced << spoken->text(QAccessible::Name);
            }
        }
        // False passes the event on, so watching the widget does not change how it behaves.
        return false;
    }
};

// Gives null when the display has no accessible interface or no text interface; the caller checks
// for it.
QAccessibleTextInterface* TextOf(QWidget& window, const char* display)
{
    QAccessibleInterface* spoken =
        QAccessible::queryAccessibleInterface(ControlOf<QWidget>(window, display));
    return spoken != nullptr ? spoken->textInterface() : nullptr;
}

}  // namespace

// What a screen reader speaks for each control, what it hears as the
// display changes, and what it reads back from the displays.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void spokenNames_data();
    void spokenNames();
    void selectorIsNamedNumberSize();
    void displaysSpeakTheirText();
    void displaysAnswerEveryTextQuery_data();
    void displaysAnswerEveryTextQuery();
    void displayChangesAreAnnounced_data();
    void displayChangesAreAnnounced();
    void nothingIsAnnouncedWithoutAScreenReader();

private:
    // Shared by spokenNames, selectorIsNamedNumberSize and displaysSpeakTheirText; the other tests
    // make their own window.
    ScriptedCalculator* window_ = nullptr;
};

void AccessibilityTest::initTestCase()
{
    window_ = new ScriptedCalculator;
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void AccessibilityTest::cleanupTestCase()
{
    delete window_;
}

// The row's tag doubles as the control's object name: spokenNames looks the control up by it, so a
// tag can't be reworded freely.
void AccessibilityTest::spokenNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QAccessible::Role>("role");
    const QAccessible::Role key = QAccessible::Button;
    const char* digits = "0123456789ABCDEF";
    for (int i = 0; i < 10; ++i) {
        // The index is both the digit's value and the number in the key's object name.
        QTest::addRow("btN%d", i) << QString(QChar(digits[i]))
                                  << QStringLiteral("Digit %1").arg(digits[i]) << key;
    }
    // Heard alone, "A" is the article: the description says it is a digit.
    for (int i = 10; i < 16; ++i) {
        // For i = 10 this expects btN10 to be named "A" and described as "Digit A, value 10".
        QTest::addRow("btN%d", i) << QString(QChar(digits[i]))
                                  << QStringLiteral("Digit %1, value %2").arg(digits[i]).arg(i)
                                  << key;
    }
    // The empty description is an expectation too: the comparison fails if one of these controls
    // gets a description.
    QTest::newRow("btMultiply") << "Multiply"
                                << "" << key;
    QTest::newRow("btDiv") << "Divide"
                           << "" << key;
    QTest::newRow("btMod") << "Remainder"
                           << "" << key;
    QTest::newRow("btResult") << "Equals"
                              << "" << key;
    QTest::newRow("btAdd") << "Add"
                           << "" << key;
    QTest::newRow("btSubtract") << "Subtract"
                                << "" << key;
    QTest::newRow("btMS") << "Memory store"
                          << "" << key;
    QTest::newRow("btMR") << "Memory recall"
                          << "" << key;
    QTest::newRow("btMC") << "Memory clear"
                          << "" << key;
    QTest::newRow("btClear") << "Clear"
                             << "" << key;
    QTest::newRow("edDisplay") << "Result"
                               << "" << QAccessible::EditableText;
    QTest::newRow("edDisplayHex") << "Hexadecimal expression"
                                  << "" << QAccessible::EditableText;
    QTest::newRow("edDisplayDec") << "Decimal expression"
                                  << "" << QAccessible::EditableText;
    QTest::newRow("Shape1") << "Digit keys"
                            << "" << QAccessible::Border;
}

void AccessibilityTest::spokenNames()
{
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QAccessible::Role, role);
    auto* control = ControlOf<QWidget>(*window_, QTest::currentDataTag());
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
    // Stops this row before the null pointer would be used below.
    QVERIFY(spoken != nullptr);
    QCOMPARE(spoken->text(QAccessible::Name), name);
    QCOMPARE(spoken->text(QAccessible::Description), description);
    QCOMPARE(spoken->role(), role);
}

// Qt names a drop-down list by its current entry on Linux and macOS, whatever
// its accessible name; there the description carries what the list is for.
void AccessibilityTest::selectorIsNamedNumberSize()
{
    auto* list = ControlOf<QComboBox>(*window_, "cobSize");
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(spoken->role(), QAccessible::ComboBox);
    // The widget's own property is the same on all platforms; what the interface speaks differs,
    // as checked next.
    QCOMPARE(list->accessibleName(), QString("Number size"));
#ifdef Q_OS_WIN
    QCOMPARE(spoken->text(QAccessible::Name), QString("Number size"));
#else
    // "Word" is the current entry, so this relies on no earlier test having changed the selection
    // in the shared window.
    QCOMPARE(spoken->text(QAccessible::Name), QString("Word"));
#endif
    QVERIFY(spoken->text(QAccessible::Description).startsWith("Number size"));
}

void AccessibilityTest::displaysSpeakTheirText()
{
    // Clears first because the window is shared. Then FF + 2 is 255 + 2 = 257, hex 101, which is
    // padded to "0101" at 16 bits.
    ClickKeys(*window_, "Clear Clear F F + 2 =");
    QAccessibleInterface* result =
        QAccessible::queryAccessibleInterface(ControlOf<QWidget>(*window_, "edDisplay"));
    QCOMPARE(result->text(QAccessible::Value), QString("0101"));
    QVERIFY(result->state().readOnly);
}

// Every query a screen reader may make, at every offset up to the length,
// for every boundary, answers at once (CTest's QTEST_FUNCTION_TIMEOUT is the
// watchdog) with a run of the display's own text.
void AccessibilityTest::displaysAnswerEveryTextQuery_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    // Twelve rows, four for each display. The key sequences give texts of different shapes: 1 - 2
    // = leaves "FFFF", "0001 - 0002 = FFFF" and "1 - 2 = -1", and 1 / 0 = leaves "Error" on the
    // main display.
    for (const char* display : {"edDisplay", "edDisplayHex", "edDisplayDec"}) {
        QTest::addRow("%s empty", display) << "" << display;
        QTest::addRow("%s after 7 + 5 =", display) << "7 + 5 =" << display;
        QTest::addRow("%s after 1 - 2 =", display) << "1 - 2 =" << display;
        QTest::addRow("%s after 1 / 0 =", display) << "1 / 0 =" << display;
    }
}

void AccessibilityTest::displaysAnswerEveryTextQuery()
{
    QFETCH(QString, keys);
    QFETCH(QString, display);
    ScriptedCalculator window;
    ClickKeys(window, keys);
    const QString shown = ControlOf<QLineEdit>(window, qPrintable(display))->text();
    QAccessibleTextInterface* text = TextOf(window, qPrintable(display));
    QVERIFY(text != nullptr);
    const int length = static_cast<int>(shown.size());
    QCOMPARE(text->characterCount(), length);
    QCOMPARE(text->text(0, length), shown);

    using Query =
        QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
    // Pointers to members let one loop put the three queries through the same checks.
    const std::array<std::pair<const char*, Query>, 3> queries = {{
        {"before", &QAccessibleTextInterface::textBeforeOffset},
        {"at", &QAccessibleTextInterface::textAtOffset},
        {"after", &QAccessibleTextInterface::textAfterOffset},
    }};
    const std::array boundaries = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                   QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                   QAccessible::LineBoundary,     QAccessible::NoBoundary};
    // The part after the last blank, "12" for "7 + 5 = 12"; a text without blanks is its own last
    // word.
    const QString lastWord = shown.section(' ', -1);
    // The end offset is included, because a cursor may stand behind the last character. An empty
    // text is therefore still queried once, at 0.
    for (int offset = 0; offset <= length; ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, length));  // one run, the whole text
        for (const auto& [where, query] : queries) {
            for (const QAccessible::TextBoundaryType boundary : boundaries) {
                const QString what = QStringLiteral("%1 offset %2, boundary %3")
                                         .arg(where)
                                         .arg(offset)
                                         .arg(boundary);
                // Reset before the query, so one that leaves the positions unset fails the range
                // check instead of passing with the previous values.
                start = end = -1;
                const QString answer = (text->*query)(offset, boundary, &start, &end);
                QVERIFY2(0 <= start && start <= end && end <= length, qPrintable(what));
                // The text returned and the positions reported must agree; an empty answer passes
                // only with start equal to end.
                QVERIFY2(answer == shown.mid(start, end - start), qPrintable(what));
                // The string_view compares characters, not pointers. For "before" and "after" the
                // consistency checks above are enough; the exact extent is checked for "at" alone.
                if (std::string_view(where) != "at") {
                    continue;
                }
                if (boundary == QAccessible::CharBoundary) {
                    // At the end offset mid() gives an empty string, so no character is expected
                    // there.
                    QVERIFY2(answer == shown.mid(offset, 1), qPrintable(what));
                } else if (boundary == QAccessible::WordBoundary) {
                    // At the end of the text: the last word, as Orca asks for it.
                    QVERIFY2(offset < length ? start <= offset && offset < end : answer == lastWord,
                             qPrintable(what));
                } else {
                    QVERIFY2(answer == shown, qPrintable(what));  // the whole text
                }
            }
        }
    }
}

// A row lists the announcements its keys must cause, without gaps or extras. Digits are spelled
// one by one, and the decimal value follows once the text has the full four digits of the width.
void AccessibilityTest::displayChangesAreAnnounced_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("announcements");
    QTest::newRow("typed digits, spelled")
        << "1 A D" << QStringList{"Result: 1", "Result: 1, A", "Result: 1, A, D"};
    // The + key pads "7" to "0007", which is a new text and so is announced again, now with its
    // value. 7 + 5 = 12 then reads as 000C.
    QTest::newRow("operand and result, with their values")
        << "7 + 5 ="
        << QStringList{"Result: 7", "Result: 0, 0, 0, 7; decimal 7", "Result: 5",
                       "Result: 0, 0, 0, C; decimal 12"};
    // FFFF is read as a signed 16-bit value, -1, and the sign is spoken as a word.
    QTest::newRow("a negative result")
        << "1 - 2 ="
        << QStringList{"Result: 1", "Result: 0, 0, 0, 1; decimal 1", "Result: 2",
                       "Result: F, F, F, F; decimal minus 1"};
    QTest::newRow("division by zero")
        << "1 / 0 ="
        << QStringList{"Result: 1", "Result: 0, 0, 0, 1; decimal 1", "Result: 0", "Result: Error"};
    // The fourth digit already completes 7FFF, so + leaves the display unchanged and adds no
    // announcement. 32767 + 1 = 32768 is above the 16-bit maximum of 32767, hence Overflow.
    QTest::newRow("overflow") << "7 F F F + 1 ="
                              << QStringList{"Result: 7",       "Result: 7, F",
                                             "Result: 7, F, F", "Result: 7, F, F, F; decimal 32767",
                                             "Result: 1",       "Result: Overflow"};
    // Three keys but two announcements: a Clear that leaves the display as it was stays silent.
    QTest::newRow("clear") << "5 Clear Clear" << QStringList{"Result: 5", "Result: empty"};
    QTest::newRow("memory recall") << "MR" << QStringList{"Result: 0, 0, 0, 0; decimal 0"};
    // The refused fifth digit changes nothing; a repeated = shows the same.
    QTest::newRow("nothing new, nothing said")
        << "1 2 3 4 5 = ="
        << QStringList{"Result: 1", "Result: 1, 2", "Result: 1, 2, 3",
                       "Result: 1, 2, 3, 4; decimal 4660"};
}

void AccessibilityTest::displayChangesAreAnnounced()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, announcements);
    ScriptedCalculator window;
    // Must be set before the keys are clicked, as the window asks AssistiveTechnologyActive(),
    // which returns this flag.
    window.screenReader = true;
    window.show();
    // Attached after show(), so anything announced while the window opens is not part of the list.
    AnnouncementRecorder recorder(window);
    ClickKeys(window, keys);
    // Compared without waiting, so the announcements have to appear while the clicks are being
    // handled.
    QCOMPARE(recorder.announced, announcements);
}

// Leaves screenReader at its default of false. The keys include ones that do cause announcements
// in the test above, so an empty list shows that the flag makes the difference.
void AccessibilityTest::nothingIsAnnouncedWithoutAScreenReader()
{
    ScriptedCalculator window;
    window.show();
    AnnouncementRecorder recorder(window);
    ClickKeys(window, "7 + 5 = Clear Clear MR");
    QCOMPARE(recorder.announced, QStringList{});
}

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// after it.
QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
