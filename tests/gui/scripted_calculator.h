#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <deque>
#include <vector>

#include "box_record.h"
#include "tf_calculator.h"

// The real window, with its message boxes answered from a script instead of
// waiting for a person. Every box asked for is recorded.
class ScriptedCalculator final : public TfCalculator {
public:
    MessageAnswer ShowMessageBox(std::string_view caption, std::string_view text, MessageKind kind,
                                 MessageButtons buttons, MessageAnswer defaultButton) override;

    std::vector<BoxRecord> boxes;
    // Answers for the coming boxes; once they run out an OK box answers OK
    // and a Yes/No box answers Yes.
    std::deque<MessageAnswer> answers;

    // Whether the window behaves as with a screen reader listening; the
    // offscreen platform has none of its own.
    bool screenReader = false;

protected:
    [[nodiscard]] bool AssistiveTechnologyActive() const override { return screenReader; }
};

// Finds a control of the window by its object name; fails loudly if absent.
template <typename Control>
Control* ControlOf(QWidget& window, const char* name)
{
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) {
        qFatal("no control named %s", name);
    }
    return control;
}

// Clicks keys as a user does, one token a key, separated by blanks, written
// as on the window: "1 2 + 3 × 2 =", "Clear", "MS", "MR", "MC".
void ClickKeys(QWidget& window, const QString& keys);

// The object name of the key a token stands for.
const char* KeyName(const QString& token);

struct Displays {
    QString main, hex, dec;
};
Displays ReadDisplays(QWidget& window);
