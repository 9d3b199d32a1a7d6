#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Conversions between hex texts of a width and signed 64-bit values.
// All wrapping arithmetic is done in unsigned types.

// base^count, wrapping modulo 2^64 (so PowerOf(2, 64) is 0).
int64_t PowerOf(uint16_t base, uint16_t count);

// Two's-complement reading of the text at 4 * length bits, sign-extended.
// An empty text gives 0. Characters are not validated.
int64_t HexToValue(std::string_view text);

// Upper-case hex of the value at the width, padded to NumberSize / 4 digits.
std::string ValueToHex(int64_t value, int32_t NumberSize);

// Prepends "0" up to NumberSize / 4 digits; never removes anything.
std::string PadToWidth(std::string_view text, int32_t NumberSize);

// "-5", "0", "42": no grouping, no plus sign.
std::string PlainDecimalText(int64_t value);

// Like PlainDecimalText, but negative values in parentheses: "(-5)".
std::string DecimalText(int64_t value);
