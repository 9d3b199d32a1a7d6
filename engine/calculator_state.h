#pragma once

#include <cstdint>
#include <string>

// The calculator's whole working memory. The window owns one; the engine
// routines receive references to single fields, never the whole record.
struct CalculatorState {
    int32_t NumberSize = 16;  // width in bits: 8, 16, 32 or 64
    int32_t KeyState = -1;    // -1 cleared, 0 digits being typed, 1 operator or clear-entry last
    int64_t OperandValue = 0;
    int64_t ResultValue = 0;
    std::string EntryText;
    std::string AccumulatorText;  // empty while no expression is open
    std::string MemoryText = "0000";
    std::string DisplayText;
    std::string HexLineText;
    std::string DecLineText;
    char KeyOperator = '\0';
    char PendingOperator = ' ';  // blank: nothing pending
};
