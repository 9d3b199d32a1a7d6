/*
 * Extends the typed operand by one hex digit and repeats it on the display, or reports that the
 * width is full.
 */
#include "digit_entry.h"

#include "calculator_window.h"
#include "display_texts.h"

void EnterDigit(char digit, std::string& EntryText, std::string& DisplayText, int32_t& KeyState,
                int32_t NumberSize)
{
    if (IsBlocked(DisplayText)) {
        return;
    }
    const auto candidateLength = EntryText.size() + 1;
    // A hex digit covers 4 bits: at 16 bits the fourth digit passes (4 >= 4) and a fifth does not
    // (4 < 5).
    if (NumberSize * 0.25 >= static_cast<double>(candidateLength)) {
        EntryText += digit;
        if (EntryText.size() == 1) {
            DisplayText.clear();  // a new operand replaces what the display showed
        }
        DisplayText += digit;
        fCalculator->SetDisplayText(DisplayText);
    } else if (!fCalculator->MessagesOff()) {
        fCalculator->ShowMessageBox("Input error",
                                    "Too many hexadecimal digits for actual number size!",
                                    MessageKind::Error, MessageButtons::Ok, MessageAnswer::None);
    }
    KeyState = 0;
}
