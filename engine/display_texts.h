#pragma once

#include <string_view>

// What the main display shows when a calculation has failed.
inline constexpr std::string_view kErrorText = "Error";        // division by zero
inline constexpr std::string_view kOverflowText = "Overflow";  // result outside the width

// While the main display shows a failure, digit and operator keys do nothing.
inline bool IsBlocked(std::string_view DisplayText)
{
    return DisplayText == kErrorText || DisplayText == kOverflowText;
}
