#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a screen reader says when the main display changes: "Result: 7",
// "Result: F, F, F, F; decimal minus 1", "Result: Error", "Result: empty".
// Digits are spelled one by one and separated by commas, so that speech
// engines read "A" as the letter and "DEAD" or "1113" not as words or
// numbers. A full-width number adds its signed decimal value.
std::string SpokenDisplay(std::string_view DisplayText, int32_t NumberSize);
