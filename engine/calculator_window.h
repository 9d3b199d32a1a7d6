#pragma once

#include <cstdint>
#include <string_view>

// What the engine may ask of the main window, and no more. The real window
// implements it with Qt; the tests implement it with a recording fake.

enum class MessageKind : std::uint8_t { Error, Information, Confirmation };
enum class MessageButtons : std::uint8_t { Ok, YesNo };
// Cancel is what a box closed without pressing a button answers.
enum class MessageAnswer : std::uint8_t { None, Ok, Yes, No, Cancel };

class CalculatorWindow {
public:
    CalculatorWindow() = default;
    CalculatorWindow(const CalculatorWindow&) = delete;
    CalculatorWindow& operator=(const CalculatorWindow&) = delete;
    CalculatorWindow(CalculatorWindow&&) = delete;
    CalculatorWindow& operator=(CalculatorWindow&&) = delete;
    virtual ~CalculatorWindow() = default;

    virtual void SetDisplayText(std::string_view text) = 0;     // edDisplay
    virtual void SetDisplayHexText(std::string_view text) = 0;  // edDisplayHex
    virtual void SetDisplayDecText(std::string_view text) = 0;  // edDisplayDec

    // The check mark of Options > Turn messages off.
    [[nodiscard]] virtual bool MessagesOff() const = 0;

    // Modal: returns once the user has closed the box. Named so that it does
    // not collide with the Win32 MessageBox macro. defaultButton None means
    // the toolkit's own default.
    virtual MessageAnswer ShowMessageBox(std::string_view caption, std::string_view text,
                                         MessageKind kind, MessageButtons buttons,
                                         MessageAnswer defaultButton) = 0;
};

// The one main window; set by the window itself while it exists.
extern CalculatorWindow* fCalculator;
