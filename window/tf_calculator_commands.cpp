// Clear, memory and width commands, and the menu.
#include <QComboBox>

#include "tf_calculator.h"
#include "ui_tf_calculator.h"
#include "width_choice.h"

namespace {

constexpr const char* kAboutCaption = "About \"Brindleford\"";
constexpr const char* kAboutText =
    "Simple hexadecimal calculator.\r\n"
    "Choose the number size (byte, word, double word, quad word), then use the calculator to "
    "do hexadecimal additions, "
    "subtractions, multiplications or integer divisions (/ = division result, % = division "
    "remainder). Note, that there is "
    "no operator precedence.\r\n\r\n"
    "Version 1.0, written by the " HEXCALC_MAKERS ", " HEXCALC_RELEASE_YEAR ".";

}  // namespace

void TfCalculator::btClearClick()
{
    switch (state_.KeyState) {
    case 0:  // clear-entry: the open expression goes on with the next operand
        state_.EntryText.clear();
        state_.DisplayText.clear();
        state_.KeyState = 1;
        break;
    case 1:  // clear-all; the memory survives
        state_.EntryText.clear();
        state_.AccumulatorText.clear();
        state_.DisplayText.clear();
        state_.HexLineText.clear();
        state_.DecLineText.clear();
        state_.KeyState = -1;
        break;
    default:  // already cleared
        break;
    }
    RefreshDisplays();
}

void TfCalculator::btMCClick()
{
    state_.MemoryText.assign(static_cast<size_t>(state_.NumberSize / 4), '0');
}

void TfCalculator::btMSClick()
{
    if (!state_.EntryText.empty()) {
        state_.MemoryText = PadToWidth(state_.EntryText, state_.NumberSize);
    }
}

void TfCalculator::btMRClick()
{
    if (state_.EntryText.empty()) {
        state_.EntryText = state_.MemoryText;
        state_.DisplayText = state_.EntryText;
        SetDisplayText(state_.DisplayText);
    }
}

void TfCalculator::cobSizeChange()
{
    if (!MessagesOff() && !state_.DisplayText.empty()) {
        const MessageAnswer answer = ShowMessageBox(
            "Hex Calculator", "Changing the number size will reset the calculator. Continue?",
            MessageKind::Confirmation, MessageButtons::YesNo, MessageAnswer::Yes);
        if (answer != MessageAnswer::Yes) {
            ShowWidthInForce();
            return;
        }
    }
    state_.NumberSize = WidthForIndex(ui_->cobSize->currentIndex(), state_.NumberSize);
    state_.KeyState = 1;
    ui_->btClear->click();  // a clear-all, since KeyState is 1
    ui_->btMC->click();
}

// The selector never shows one width while the calculator computes with another.
void TfCalculator::ShowWidthInForce()
{
    ui_->cobSize->setCurrentIndex(IndexForWidth(state_.NumberSize));
}

void TfCalculator::mFileExitClick()
{
    close();
}

void TfCalculator::mOptionsMessOffClick(bool /*checked*/)
{
    // Qt has already flipped the check mark, and the check mark is the switch.
}

void TfCalculator::mHelpAboutClick()
{
    ShowMessageBox(kAboutCaption, kAboutText, MessageKind::Information, MessageButtons::Ok,
                   MessageAnswer::None);
}
