/*
 * Converts between hex texts and signed 64-bit values. Reading takes the sign from the leading
 * digit, so a text must be padded to its width first; writing takes the width from NumberSize and
 * pads the result itself.
 */
#include "number_codec.h"

namespace {

int DigitValue(char c)
{
    // 55 is 'A' - 10, so 'A' gives 10 and 'F' gives 15.
    return (c >= '0' && c <= '9') ? c - '0' : c - 55;
}

char DigitChar(unsigned value)
{
    return "0123456789ABCDEF"[value & 0xFU];
}

}  // namespace

int64_t PowerOf(uint16_t base, uint16_t count)
{
    uint64_t result = 1;
    for (uint16_t i = 0; i < count; ++i) {
        result *= base;
    }
    return static_cast<int64_t>(result);
}

int64_t HexToValue(std::string_view text)
{
    // A leading digit of 8 or more has the sign bit set; in ASCII the letters also sort above '7'.
    const bool negative = !text.empty() && text.front() > '7';
    uint64_t value = 0;
    uint64_t weight = 1;
    for (auto i = text.size(); i-- > 0;) {  // least significant digit first
        auto digit = static_cast<uint64_t>(DigitValue(text[i]));
        if (negative) {
            digit = 15U - digit;  // complement digit by digit
        }
        value += digit * weight;
        weight <<= 4U;
    }
    // "FFFE" complements to 0001, and ~1 is -2.
    return static_cast<int64_t>(negative ? ~value : value);
}

std::string ValueToHex(int64_t value, int32_t NumberSize)
{
    auto pattern = static_cast<uint64_t>(value);
    if (value < 0) {
        // At 64 bits PowerOf wraps to 0, which leaves the value's own pattern.
        const uint64_t magnitude = 0U - pattern;
        // At 16 bits, -2 becomes 65536 - 2 = 0xFFFE.
        pattern = static_cast<uint64_t>(PowerOf(2, static_cast<uint16_t>(NumberSize))) - magnitude;
    }
    std::string text;
    // Zero produces no digits here; the padding below turns it into "0000" at 16 bits.
    while (pattern > 0) {
        text.insert(text.begin(), DigitChar(static_cast<unsigned>(pattern & 0xFU)));
        pattern >>= 4U;
    }
    return PadToWidth(text, NumberSize);
}

std::string PadToWidth(std::string_view text, int32_t NumberSize)
{
    const auto digits = static_cast<std::string::size_type>(NumberSize / 4);
    std::string padded;
    if (digits > text.size()) {
        padded.assign(digits - text.size(), '0');
    }
    padded += text;
    return padded;
}

std::string PlainDecimalText(int64_t value)
{
    return std::to_string(value);
}

std::string DecimalText(int64_t value)
{
    return value < 0 ? "(" + PlainDecimalText(value) + ")" : PlainDecimalText(value);
}
