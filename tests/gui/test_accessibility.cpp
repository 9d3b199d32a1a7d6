#include <QAccessible>
#include <QtTest>

#include "scripted_calculator.h"

// What a screen reader speaks for each control.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void spokenNames_data();
    void spokenNames();
    void selectorIsNamedNumberSize();
    void displaysSpeakTheirText();

private:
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

void AccessibilityTest::spokenNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    const QAccessible::Role key = QAccessible::Button;
    const char* digits = "0123456789ABCDEF";
    for (int i = 0; i < 16; ++i) {
        QTest::addRow("btN%d", i) << QString(QChar(digits[i])) << key;
    }
    QTest::newRow("btMultiply") << "Multiply" << key;
    QTest::newRow("btDiv") << "Divide" << key;
    QTest::newRow("btMod") << "Remainder" << key;
    QTest::newRow("btResult") << "Equals" << key;
    QTest::newRow("btAdd") << "Add" << key;
    QTest::newRow("btSubtract") << "Subtract" << key;
    QTest::newRow("btMS") << "Memory store" << key;
    QTest::newRow("btMR") << "Memory recall" << key;
    QTest::newRow("btMC") << "Memory clear" << key;
    QTest::newRow("btClear") << "Clear" << key;
    QTest::newRow("edDisplay") << "Result" << QAccessible::EditableText;
    QTest::newRow("edDisplayHex") << "Hexadecimal expression" << QAccessible::EditableText;
    QTest::newRow("edDisplayDec") << "Decimal expression" << QAccessible::EditableText;
}

void AccessibilityTest::spokenNames()
{
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    auto* control = ControlOf<QWidget>(*window_, QTest::currentDataTag());
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
    QVERIFY(spoken != nullptr);
    QCOMPARE(spoken->text(QAccessible::Name), name);
    QCOMPARE(spoken->role(), role);
}

// Qt names a drop-down list by its current entry on Linux and macOS, whatever
// its accessible name; there the description carries what the list is for.
void AccessibilityTest::selectorIsNamedNumberSize()
{
    auto* list = ControlOf<QComboBox>(*window_, "cobSize");
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(spoken->role(), QAccessible::ComboBox);
    QCOMPARE(list->accessibleName(), QString("Number size"));
#ifdef Q_OS_WIN
    QCOMPARE(spoken->text(QAccessible::Name), QString("Number size"));
#else
    QCOMPARE(spoken->text(QAccessible::Name), QString("Word"));
#endif
    QVERIFY(spoken->text(QAccessible::Description).startsWith("Number size"));
}

void AccessibilityTest::displaysSpeakTheirText()
{
    ClickKeys(*window_, "F F + 2 =");
    QAccessibleInterface* result =
        QAccessible::queryAccessibleInterface(ControlOf<QWidget>(*window_, "edDisplay"));
    QCOMPARE(result->text(QAccessible::Value), QString("0101"));
    QVERIFY(result->state().readOnly);
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
