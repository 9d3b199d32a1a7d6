#pragma once

#include <cstdint>
#include <string>

// One operator key ('+', '-', 'x', '/', '%' or '='): closes the operand being
// typed and applies the pending operator, strictly left to right.
void ApplyOperator(char op, char& PendingOperator, std::string& EntryText,
                   std::string& AccumulatorText, std::string& DisplayText, std::string& HexLineText,
                   std::string& DecLineText, int64_t& OperandValue, int64_t& ResultValue,
                   int32_t& KeyState, int32_t NumberSize);
