/*
 * Lets a test drive the window by key tokens and read its three displays, while message boxes are
 * recorded and answered at once from a queue, so that no click blocks.
 */
#include "scripted_calculator.h"

#include <QHash>
#include <QTest>

MessageAnswer ScriptedCalculator::ShowMessageBox(std::string_view caption, std::string_view text,
                                                 MessageKind kind, MessageButtons buttons,
                                                 MessageAnswer defaultButton)
{
    // Copied into strings, because the record outlives the call that the views belong to.
    boxes.push_back({std::string(caption), std::string(text), kind, buttons, defaultButton});
    if (!answers.empty()) {
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // The fallback goes by the button set; defaultButton is recorded but does not influence it.
    return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

const char* KeyName(const QString& token)
{
    static const QHash<QString, const char*> names = {
        {"0", "btN0"},  {"1", "btN1"},       {"2", "btN2"},        {"3", "btN3"},
        {"4", "btN4"},  {"5", "btN5"},       {"6", "btN6"},        {"7", "btN7"},
        {"8", "btN8"},  {"9", "btN9"},       {"A", "btN10"},       {"B", "btN11"},
        {"C", "btN12"}, {"D", "btN13"},      {"E", "btN14"},       {"F", "btN15"},
        {"+", "btAdd"}, {"-", "btSubtract"}, {"×", "btMultiply"},  {"/", "btDiv"},
        {"%", "btMod"}, {"=", "btResult"},   {"Clear", "btClear"}, {"MS", "btMS"},
        {"MR", "btMR"}, {"MC", "btMC"},
    };
    // A token missing from the table gives a null pointer, which stops the test run here with the
    // token's name.
    const char* name = names.value(token);
    if (name == nullptr) {
        qFatal("not a key: %s", qPrintable(token));
    }
    return name;
}

void ClickKeys(QWidget& window, const QString& keys)
{
    for (const QString& token : keys.split(' ', Qt::SkipEmptyParts)) {
        // The click is delivered before mouseClick returns, so a key has been handled when the
        // next one is looked up.
        QTest::mouseClick(ControlOf<QPushButton>(window, KeyName(token)), Qt::LeftButton);
    }
}

Displays ReadDisplays(QWidget& window)
{
    return {.main = ControlOf<QLineEdit>(window, "edDisplay")->text(),
            .hex = ControlOf<QLineEdit>(window, "edDisplayHex")->text(),
            .dec = ControlOf<QLineEdit>(window, "edDisplayDec")->text()};
}
