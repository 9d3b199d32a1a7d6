#pragma once

#include <cstdint>
#include <string>

// One digit key: appends digit ('0'-'9', 'A'-'F') to the operand being
// typed, or refuses it when the width's digit count is reached.
void EnterDigit(char digit, std::string& EntryText, std::string& DisplayText, int32_t& KeyState,
                int32_t NumberSize);
