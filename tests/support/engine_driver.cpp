/*
 * Feeds a string of key characters to the engine one at a time, with state carrying everything
 * from one key to the next.
 */
#include "engine_driver.h"

#include <stdexcept>
#include <string>

#include "digit_entry.h"
#include "operator_evaluation.h"

EngineDriver::EngineDriver(int32_t width)
{
    state.NumberSize = width;
    // One hex digit stands for four bits, so width 16 starts the memory as "0000".
    state.MemoryText = std::string(static_cast<std::string::size_type>(width / 4), '0');
}

void EngineDriver::Press(std::string_view keys)
{
    for (const char key : keys) {
        if (key == ' ') {
            continue;
        }
        const bool digit = (key >= '0' && key <= '9') || (key >= 'A' && key <= 'F');
        const bool op = std::string_view("+-x/%=").find(key) != std::string_view::npos;
        if (digit) {
            EnterDigit(key, state.EntryText, state.DisplayText, state.KeyState, state.NumberSize);
        } else if (op) {
            state.KeyOperator = key;
            ApplyOperator(state.KeyOperator, state.PendingOperator, state.EntryText,
                          state.AccumulatorText, state.DisplayText, state.HexLineText,
                          state.DecLineText, state.OperandValue, state.ResultValue, state.KeyState,
                          state.NumberSize);
        } else {
            // Keys before the bad one have already been applied. Lower-case a to f land here too.
            throw std::invalid_argument("not a key: " + std::string(1, key));
        }
    }
}
