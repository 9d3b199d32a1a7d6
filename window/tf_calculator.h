#pragma once

#include <QMainWindow>
#include <memory>

#include "calculator.h"
#include "message_box.h"

namespace Ui {
class TfCalculator;
}
class DisplayAnnouncer;

// The calculator's one window: its keys drive the engine, and the engine
// writes back through the CalculatorWindow interface.
class TfCalculator : public QMainWindow, public CalculatorWindow {
    Q_OBJECT

public:
    explicit TfCalculator(QWidget* parent = nullptr);
    ~TfCalculator() override;
    TfCalculator(const TfCalculator&) = delete;
    TfCalculator& operator=(const TfCalculator&) = delete;
    TfCalculator(TfCalculator&&) = delete;
    TfCalculator& operator=(TfCalculator&&) = delete;

    void SetDisplayText(std::string_view text) override;
    void SetDisplayHexText(std::string_view text) override;
    void SetDisplayDecText(std::string_view text) override;
    [[nodiscard]] bool MessagesOff() const override;
    MessageAnswer ShowMessageBox(std::string_view caption, std::string_view text, MessageKind kind,
                                 MessageButtons buttons, MessageAnswer defaultButton) override;

    // Read-only view of the working state, for checks from outside.
    [[nodiscard]] const CalculatorState& State() const { return state_; }

protected:
    // Whether a screen reader or another assistive technology listens: the
    // display's changes are worded and announced only then.
    [[nodiscard]] virtual bool AssistiveTechnologyActive() const;

private slots:
    void FormCreate();
    void mFileExitClick();
    void mOptionsMessOffClick(bool checked);
    void mHelpAboutClick();
    void cobSizeChange();
    void btMRClick();
    void btMSClick();
    void btMCClick();
    void btClearClick();
    void btN0Click();
    void btN1Click();
    void btN2Click();
    void btN3Click();
    void btN4Click();
    void btN5Click();
    void btN6Click();
    void btN7Click();
    void btN8Click();
    void btN9Click();
    void btN10Click();
    void btN11Click();
    void btN12Click();
    void btN13Click();
    void btN14Click();
    void btN15Click();
    void btAddClick();
    void btSubtractClick();
    void btMultiplyClick();
    void btDivClick();
    void btModClick();
    void btResultClick();

private:
    void ConnectHandlers();
    void DigitKey(char digit);
    void OperatorKey(char op);
    void RefreshDisplays();
    void ShowWidthInForce();

    std::unique_ptr<Ui::TfCalculator> ui_;
    CalculatorState state_;
    MessageBoxes messageBoxes_;
    std::unique_ptr<DisplayAnnouncer> announcer_;
};
