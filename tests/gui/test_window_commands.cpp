/*
 * Drives the calculator window with mouse clicks and keys, then compares its three displays and
 * its internal state with expected values. Most tests use a ScriptedCalculator, which records the
 * message boxes it is asked for in boxes and takes replies from answers, so replies must be set
 * before the action that asks. init() builds a new window for each test row and cleanup() deletes
 * it, so no memory, width or menu setting carries over. The last test uses a TfCalculator instead
 * and answers its real QMessageBox while the box waits.
 */
#include <QAbstractItemView>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "box_answerer.h"
#include "scripted_calculator.h"

namespace {

// Picks an entry of the selector as a user does: open the list, click it.
void PickWidth(QComboBox& list, int index)
{
    // The popup is a window of its own, so it must be exposed before a click can reach it.
    list.showPopup();
    QAbstractItemView* view = list.view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // visualRect() is in viewport coordinates, which is why the click goes to the viewport and not
    // to the view.
    const QRect item = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    // Hiding may take a few turns of the event loop; going on earlier could send the next click to
    // the open list.
    QTRY_VERIFY(!view->isVisible());
}

}  // namespace

class WindowCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsClearedAtWordWidth();
    void keySequences_data();
    void keySequences();
    void refusedDigitAsksOnceAndClearThenClearsTheEntry();
    void everyDigitKeyEntersItsOwnDigit_data();
    void everyDigitKeyEntersItsOwnDigit();
    void memoryKeysWriteNoDisplay();
    void memoryStoreWithoutAnEntryKeepsTheMemory_data();
    void memoryStoreWithoutAnEntryKeepsTheMemory();
    void memorySurvivesClearAllButNotAWidthChange();

    void pickingAWidthOnAnEmptyDisplayAsksNothing();
    void widthChangeAsksAndFollowsTheAnswer_data();
    void widthChangeAsksAndFollowsTheAnswer();
    void arrowKeysOnTheClosedSelectorArePicks();
    void pickingTheShownWidthAgainStillResets();
    void messagesOffSilencesBoxesButNotAbout();
    void turningMessagesOffTwiceBringsTheBoxBack();
    void aboutBoxText();
    void displaysCopyTheirText();
    void realMessageBoxIsAnswered_data();
    void realMessageBoxIsAnswered();

private:
    // Owned by the test: made in init(), deleted in cleanup(), and null in between.
    ScriptedCalculator* window_ = nullptr;
    QComboBox* Selector() { return ControlOf<QComboBox>(*window_, "cobSize"); }
    QAction* MessagesOffItem() { return window_->findChild<QAction*>("mOptionsMessOff"); }
};

void WindowCommandsTest::init()
{
    window_ = new ScriptedCalculator;
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void WindowCommandsTest::cleanup()
{
    delete window_;
    window_ = nullptr;
}

void WindowCommandsTest::startsClearedAtWordWidth()
{
    // The starting point the other tests rely on: word width, empty displays, messages on.
    const Displays shown = ReadDisplays(*window_);
    QVERIFY(shown.main.isEmpty() && shown.hex.isEmpty() && shown.dec.isEmpty());
    QCOMPARE(Selector()->currentText(), QString("Word"));
    QVERIFY(!MessagesOffItem()->isChecked());
    const CalculatorState& state = window_->State();
    QCOMPARE(state.NumberSize, 16);
    // The tests see KeyState as -1 at the start and after a full clear, 0 while an operand is
    // being typed, and 1 after a clear-entry.
    QCOMPARE(state.KeyState, -1);
    // Memory text is padded to the width, one hex digit for every four bits: 16 bits give four
    // zeros, 64 bits give sixteen.
    QCOMPARE(state.MemoryText, std::string("0000"));
    // A space stands for no operator pending.
    QCOMPARE(state.PendingOperator, ' ');
}

void WindowCommandsTest::keySequences_data()
{
    QTest::addColumn<int>("widthIndex");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("dec");
    // Positions in the selector, not bit counts.
    const int byte = 0;
    const int word = 1;
    const int quad = 3;

    // Clear with an operand half typed drops that operand alone: 34 goes, 12 and the plus stay.
    QTest::newRow("clear-entry keeps the expression") << word << "1 2 + 3 4 Clear"
                                                      << ""
                                                      << "0012 +"
                                                      << "18 +";
    // Hex 12 is 18, and 18 + 5 = 23, which is hex 17.
    QTest::newRow("expression goes on after clear-entry") << word << "1 2 + 3 4 Clear 5 ="
                                                          << "0017"
                                                          << "0012 + 0005 = 0017"
                                                          << "18 + 5 = 23";
    // Same key as above, but nothing has been typed since the operator, so the whole expression
    // goes.
    QTest::newRow("Clear after an operator clears all") << word << "1 2 + Clear"
                                                        << ""
                                                        << ""
                                                        << "";
    QTest::newRow("one Clear after Error clears all") << word << "9 / 0 = Clear"
                                                      << ""
                                                      << ""
                                                      << "";
    // The memory outlives both Clears, and MR then acts as the first operand: 18 + 1 = 19, hex 13.
    QTest::newRow("MS then MR") << word << "1 2 MS Clear Clear MR + 1 ="
                                << "0013"
                                << "0012 + 0001 = 0013"
                                << "18 + 1 = 19";
    // The recalled zero shows in the main display alone; the two expression lines stay empty, and
    // Clear leaves it standing.
    QTest::newRow("MR at start, Clear changes nothing") << word << "MR Clear"
                                                        << "0000"
                                                        << ""
                                                        << "";
    // A recalled value does not count as a typed operand here, so Clear wipes the expression and
    // not just the entry.
    QTest::newRow("MR after an operator, then clear-all") << word << "1 2 + MR Clear"
                                                          << ""
                                                          << ""
                                                          << "";
    // The 5 is refused after a finished result, yet it switches Clear to clear-entry: the main
    // display empties while the expression lines stay.
    QTest::newRow("refused digit makes Clear a clear-entry") << word << "1 + 2 = 5 Clear"
                                                             << ""
                                                             << "0001 + 0002 = 0003"
                                                             << "1 + 2 = 3";
    // Worked strictly from left to right: (18 + 3) x 2 = 42, hex 2A. With precedence it would be
    // 18 + 6 = 24. The key's sign is written as a plain x in the displays.
    QTest::newRow("× feeds x") << word << "1 2 + 3 × 2 ="
                               << "002A"
                               << "0012 + 0003 x 0002 = 002A"
                               << "18 + 3 x 2 = 42";
    // Operands are signed: 80 is -128 and FF is -1, and their product 128 is above the byte
    // maximum of 127. The expression lines stop before the equals sign.
    QTest::newRow("byte overflow") << byte << "8 0 × F F ="
                                   << "Overflow"
                                   << "80 x FF"
                                   << "(-128) x (-1)";
    // F9 is 249 - 256 = -7. Division truncates toward zero, so -7 / 2 is -3 and the remainder is
    // -1, shown as FF.
    QTest::newRow("byte remainder") << byte << "F 9 % 2 ="
                                    << "FF"
                                    << "F9 % 02 = FF"
                                    << "(-7) % 2 = -1";
    // The quotient would be 9223372036854775808, one more than a signed 64-bit integer holds. C++
    // leaves that division undefined, so it has to end as Overflow, not as a number.
    QTest::newRow("quad minimum / -1")
        << quad << "8 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 / F F F F F F F F F F F F F F F F ="
        << "Overflow"
        << "8000000000000000 / FFFFFFFFFFFFFFFF"
        << "(-9223372036854775808) / (-1)";
    // MS keeps 7 while the expression goes on, so MR can supply the second operand: 7 + 7 = 14,
    // hex E.
    QTest::newRow("MR recalls across an expression") << word << "7 MS + MR ="
                                                     << "000E"
                                                     << "0007 + 0007 = 000E"
                                                     << "7 + 7 = 14";
}

void WindowCommandsTest::keySequences()
{
    QFETCH(int, widthIndex);
    QFETCH(QString, keys);
    QFETCH(QString, main);
    QFETCH(QString, hex);
    QFETCH(QString, dec);
    // Word rows skip the pick, since picking the width already shown is itself a reset. For the
    // others the displays are still empty, so no box is asked.
    if (widthIndex != Selector()->currentIndex()) {
        PickWidth(*Selector(), widthIndex);
    }
    ClickKeys(*window_, keys);
    const Displays shown = ReadDisplays(*window_);
    QCOMPARE(shown.main, main);
    QCOMPARE(shown.hex, hex);
    QCOMPARE(shown.dec, dec);
}

void WindowCommandsTest::refusedDigitAsksOnceAndClearThenClearsTheEntry()
{
    // MR leaves 0000 on the main display with KeyState still -1; the 7 that follows is refused
    // with one box.
    ClickKeys(*window_, "MR Clear");
    QCOMPARE(window_->State().KeyState, -1);
    ClickKeys(*window_, "7");
    QCOMPARE(window_->boxes.size(), size_t{1});
    QCOMPARE(window_->boxes[0].caption, std::string("Input error"));
    // The refused digit sets KeyState to 0 even though nothing was entered, and that is why the
    // next Clear is a clear-entry and ends at 1 rather than -1.
    QCOMPARE(window_->State().KeyState, 0);
    ClickKeys(*window_, "Clear");
    QCOMPARE(ReadDisplays(*window_).main, QString());
    QCOMPARE(window_->State().KeyState, 1);
}

void WindowCommandsTest::everyDigitKeyEntersItsOwnDigit_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("digit");
    const QString digits = "0123456789ABCDEF";
    for (int i = 0; i < 16; ++i) {
        // The number in the object name is the digit's value: btN10 has to enter A.
        QTest::addRow("btN%d", i) << QString("btN%1").arg(i) << QString(digits[i]);
    }
}

// Each key clicked by its object name, so a key wired to the wrong digit shows.
void WindowCommandsTest::everyDigitKeyEntersItsOwnDigit()
{
    QFETCH(QString, objectName);
    QFETCH(QString, digit);
    auto* key = ControlOf<QPushButton>(*window_, qPrintable(objectName));
    QTest::mouseClick(key, Qt::LeftButton);
    // A second click shows that the key appends and that leading zeros are kept: btN0 gives 00 and
    // btN10 gives AA.
    QTest::mouseClick(key, Qt::LeftButton);
    QCOMPARE(ReadDisplays(*window_).main, digit + digit);
    QCOMPARE(window_->State().EntryText, (digit + digit).toStdString());
}

void WindowCommandsTest::memoryStoreWithoutAnEntryKeepsTheMemory_data()
{
    // Neither row has a typed operand or a computed result at the moment MS is pressed.
    QTest::addColumn<QString>("keys");
    QTest::newRow("after an operator") << "7 + MS";
    QTest::newRow("after = as the first operator") << "7 = MS";
}

void WindowCommandsTest::memoryStoreWithoutAnEntryKeepsTheMemory()
{
    QFETCH(QString, keys);
    // Stores a value unlike anything the rows type, then clears, so that an unwanted store of 7 or
    // of zero would show.
    ClickKeys(*window_, "A B C MS Clear Clear");
    QCOMPARE(window_->State().MemoryText, std::string("0ABC"));
    ClickKeys(*window_, keys);
    QCOMPARE(window_->State().MemoryText, std::string("0ABC"));
}

void WindowCommandsTest::memoryKeysWriteNoDisplay()
{
    ClickKeys(*window_, "1 2 + 3");
    // Taken before the memory keys and compared after MS, MC and MR have each been pressed once.
    const Displays before = ReadDisplays(*window_);
    ClickKeys(*window_, "MS");
    QCOMPARE(window_->State().MemoryText, std::string("0003"));
    QCOMPARE(window_->State().EntryText, std::string("3"));  // stored padded, kept as typed
    ClickKeys(*window_, "MC");
    QCOMPARE(window_->State().MemoryText, std::string("0000"));
    ClickKeys(*window_, "MR");  // an operand is being typed: nothing to recall into
    const Displays after = ReadDisplays(*window_);
    QCOMPARE(after.main, before.main);
    QCOMPARE(after.hex, before.hex);
    QCOMPARE(after.dec, before.dec);
    QCOMPARE(window_->State().KeyState, 0);

    ClickKeys(*window_, "+ MS");  // nothing typed yet: MS does nothing
    QCOMPARE(window_->State().MemoryText, std::string("0000"));
    // Clear follows an operator and wipes everything; the result of 1 + 2 can then be stored,
    // unlike the lone 7 with an equals sign in the test above.
    ClickKeys(*window_, "Clear 1 + 2 = MS");
    QCOMPARE(window_->State().MemoryText, std::string("0003"));
}

void WindowCommandsTest::memorySurvivesClearAllButNotAWidthChange()
{
    // The plus makes this Clear a full one, which the -1 confirms; the memory has to come through
    // it.
    ClickKeys(*window_, "A B MS + Clear");
    QCOMPARE(window_->State().KeyState, -1);
    QCOMPARE(window_->State().MemoryText, std::string("00AB"));
    ClickKeys(*window_, "MR");
    // Index 2 is the double word: 32 bits, so the emptied memory is eight zeros long.
    PickWidth(*Selector(), 2);
    QCOMPARE(window_->State().MemoryText, std::string("00000000"));
}

void WindowCommandsTest::pickingAWidthOnAnEmptyDisplayAsksNothing()
{
    // With nothing on the displays there is nothing to lose, so the width changes and the memory
    // shrinks to two digits without a question.
    PickWidth(*Selector(), 0);
    QVERIFY(window_->boxes.empty());
    QCOMPARE(window_->State().NumberSize, 8);
    QCOMPARE(window_->State().MemoryText, std::string("00"));
    QCOMPARE(window_->State().KeyState, -1);
    const Displays shown = ReadDisplays(*window_);
    QVERIFY(shown.main.isEmpty() && shown.hex.isEmpty() && shown.dec.isEmpty());
}

void WindowCommandsTest::widthChangeAsksAndFollowsTheAnswer_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("resets");
    QTest::newRow("Yes") << MessageAnswer::Yes << true;
    QTest::newRow("No") << MessageAnswer::No << false;
    // Cancel must count as a refusal just like No, so a test for No alone in the window's code
    // would lose the user's entry here.
    QTest::newRow("closed with Escape") << MessageAnswer::Cancel << false;
}

void WindowCommandsTest::widthChangeAsksAndFollowsTheAnswer()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, resets);
    // Leaves something in each place a reset would empty: 12 in memory and accumulator, 3 as the
    // entry.
    ClickKeys(*window_, "1 2 MS + 3");
    // A copy on purpose: a reference would follow the live state and compare it with itself.
    const CalculatorState before = window_->State();
    const Displays shownBefore = ReadDisplays(*window_);
    // Has to be set before the pick, because the box is asked for during it.
    window_->answers = {answer};
    PickWidth(*Selector(), 3);

    QCOMPARE(window_->boxes.size(), size_t{1});
    const BoxRecord& box = window_->boxes[0];
    QCOMPARE(box.caption, std::string("Hex Calculator"));
    QCOMPARE(box.text,
             std::string("Changing the number size will reset the calculator. Continue?"));
    QVERIFY(box.kind == MessageKind::Confirmation);
    QVERIFY(box.buttons == MessageButtons::YesNo);
    QVERIFY(box.defaultButton == MessageAnswer::Yes);

    const CalculatorState& state = window_->State();
    const Displays shown = ReadDisplays(*window_);
    if (resets) {
        QCOMPARE(state.NumberSize, 64);
        QCOMPARE(state.MemoryText, std::string(16, '0'));
        QVERIFY(state.AccumulatorText.empty() && state.EntryText.empty());
        QCOMPARE(state.KeyState, -1);
        QVERIFY(shown.main.isEmpty() && shown.hex.isEmpty() && shown.dec.isEmpty());
        QCOMPARE(Selector()->currentIndex(), 3);
    } else {
        // After a refusal width, memory, entry, accumulator and KeyState must be exactly as
        // before, and the selector, which had already moved to the new entry, has to go back.
        QCOMPARE(state.NumberSize, 16);
        QCOMPARE(state.MemoryText, before.MemoryText);
        QCOMPARE(state.EntryText, before.EntryText);
        QCOMPARE(state.AccumulatorText, before.AccumulatorText);
        QCOMPARE(state.KeyState, before.KeyState);
        QCOMPARE(shown.main, shownBefore.main);
        QCOMPARE(shown.hex, shownBefore.hex);
        QCOMPARE(Selector()->currentText(), QString("Word"));  // back to the width in force
    }
}

void WindowCommandsTest::arrowKeysOnTheClosedSelectorArePicks()
{
    ClickKeys(*window_, "5");
    // One reply for each arrow key, used in this order.
    window_->answers = {MessageAnswer::No, MessageAnswer::Yes};
    Selector()->setFocus();
    QTest::keyClick(Selector(), Qt::Key_Down);
    QCOMPARE(window_->boxes.size(), size_t{1});
    // The refused Down must put the selector back on Word. If it stayed on index 2, the Up below
    // would land on Word and the width would not become 8.
    QCOMPARE(Selector()->currentIndex(), 1);
    QCOMPARE(window_->State().NumberSize, 16);
    QTest::keyClick(Selector(), Qt::Key_Up);
    QCOMPARE(window_->boxes.size(), size_t{2});
    QCOMPARE(window_->State().NumberSize, 8);
    QCOMPARE(Selector()->currentIndex(), 0);
}

void WindowCommandsTest::pickingTheShownWidthAgainStillResets()
{
    ClickKeys(*window_, "1 2 MS +");
    // The index does not change here, so a handler that listens for index changes alone would miss
    // this pick. No reply is scripted, and the reset still goes ahead.
    PickWidth(*Selector(), 1);
    QCOMPARE(window_->boxes.size(), size_t{1});
    QCOMPARE(window_->State().NumberSize, 16);
    QCOMPARE(window_->State().MemoryText, std::string("0000"));
    QCOMPARE(ReadDisplays(*window_).main, QString());
}

void WindowCommandsTest::messagesOffSilencesBoxesButNotAbout()
{
    MessagesOffItem()->trigger();
    QVERIFY(MessagesOffItem()->isChecked());
    // Word width takes four digits, so the 5 is refused; the same keys bring up a box in the next
    // test, where messages are on again.
    ClickKeys(*window_, "1 2 3 4 5");
    // The display is not empty, so this pick would normally ask; with messages off it resets
    // straight away.
    PickWidth(*Selector(), 0);
    QVERIFY(window_->boxes.empty());
    QCOMPARE(window_->State().NumberSize, 8);
    // The About box was requested by the user, so the setting does not hold it back.
    window_->findChild<QAction*>("mHelpAbout")->trigger();
    QCOMPARE(window_->boxes.size(), size_t{1});
}

void WindowCommandsTest::turningMessagesOffTwiceBringsTheBoxBack()
{
    // Each trigger flips the checkable item, so two of them end where they began.
    MessagesOffItem()->trigger();
    MessagesOffItem()->trigger();
    QVERIFY(!MessagesOffItem()->isChecked());
    ClickKeys(*window_, "1 2 3 4 5");
    QCOMPARE(window_->boxes.size(), size_t{1});
}

void WindowCommandsTest::aboutBoxText()
{
    ClickKeys(*window_, "1 +");
    const Displays before = ReadDisplays(*window_);
    window_->findChild<QAction*>("mHelpAbout")->trigger();
    QCOMPARE(window_->boxes.size(), size_t{1});
    const BoxRecord& box = window_->boxes[0];
    QCOMPARE(box.caption, std::string("About \"Brindleford\""));
    QVERIFY(box.kind == MessageKind::Information);
    QVERIFY(box.buttons == MessageButtons::Ok);
    const std::string expectedStart =
        "Simple hexadecimal calculator.\r\n"
        "Choose the number size (byte, word, double word, quad word), then use the calculator "
        "to do hexadecimal additions, subtractions, multiplications or integer divisions "
        "(/ = division result, % = division remainder). Note, that there is no operator "
        "precedence.\r\n\r\nVersion 1.0, ";
    // Compared in two parts, this one first: on a shorter text the second substr would throw, but
    // a failure here leaves the test before that.
    QCOMPARE(box.text.substr(0, expectedStart.size()), expectedStart);
    // The credit line names the makers as the packages and the licence do.
    QCOMPARE(box.text.substr(expectedStart.size()),
             std::string("written by the " HEXCALC_MAKERS ", " HEXCALC_RELEASE_YEAR "."));
    QCOMPARE(ReadDisplays(*window_).main, before.main);
}

void WindowCommandsTest::displaysCopyTheirText()
{
    ClickKeys(*window_, "F F + 1 =");
    auto* line = ControlOf<QLineEdit>(*window_, "edDisplayHex");
    QTest::mouseDClick(line, Qt::LeftButton);  // selects a word; Ctrl+A takes the whole line
    // The double click has to give the display the focus, or the shortcuts below would not act as
    // they do for a user.
    QCOMPARE(QApplication::focusWidget(), line);
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("00FF + 0001 = 0100"));
    QTest::keyClick(line, Qt::Key_5);  // read-only: typing changes nothing
    QCOMPARE(line->text(), QString("00FF + 0001 = 0100"));
}

void WindowCommandsTest::realMessageBoxIsAnswered_data()
{
    QTest::addColumn<int>("key");  // 0: click the Yes button
    // 32 means the change went through, 16 that it was refused.
    QTest::addColumn<int>("expectedWidth");
    QTest::newRow("Yes clicked") << 0 << 32;
    QTest::newRow("Return takes the default Yes") << int(Qt::Key_Return) << 32;
    QTest::newRow("Escape answers No") << int(Qt::Key_Escape) << 16;
}

// The real QMessageBox, answered by a click or a key while it waits.
void WindowCommandsTest::realMessageBoxIsAnswered()
{
    QFETCH(int, key);
    QFETCH(int, expectedWidth);
    // A window separate from window_, with its own message boxes instead of scripted ones.
    TfCalculator real;
    real.show();
    QVERIFY(QTest::qWaitForWindowExposed(&real));
    // The displays must not be empty, or the width change would go through without a box.
    ClickKeys(real, "4 2");
    QString seenText;
    auto* list = ControlOf<QComboBox>(real, "cobSize");
    list->setFocus();
    // Answered from its exec(); a box that never comes, or that the answer
    // leaves open, fails in seconds rather than holding the test.
    BoxAnswerer answerer([&](QMessageBox& box) {
        // Copied now, because the box may be gone once the answer is given.
        seenText = box.windowTitle() + "|" + box.text();
        if (key == 0) {
            QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
        } else {
            QTest::keyClick(&box, static_cast<Qt::Key>(key));
        }
    });
    // Does not return until the box is closed, so the answerer has to be in place before this key.
    QTest::keyClick(list, Qt::Key_Down);  // Word to Double word
    QVERIFY2(answerer.Answered(), "no box came, or it did not close");
    QCOMPARE(seenText, QString("Hex Calculator|Changing the number size will reset the "
                               "calculator. Continue?"));
    QCOMPARE(real.State().NumberSize, expectedWidth);
}

QTEST_MAIN(WindowCommandsTest)
#include "test_window_commands.moc"
