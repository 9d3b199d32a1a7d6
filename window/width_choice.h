#pragma once

#include <array>
#include <cstdint>

// The width selector's entries, by index: Byte, Word, Double word, Quad word.
inline constexpr std::array<int32_t, 4> kSelectorWidths = {8, 16, 32, 64};

// The width of a selector index; the current width where no entry is chosen.
inline int32_t WidthForIndex(int index, int32_t current)
{
    return index >= 0 && index < static_cast<int>(kSelectorWidths.size())
               ? kSelectorWidths.at(static_cast<size_t>(index))
               : current;
}

inline int IndexForWidth(int32_t width)
{
    for (size_t i = 0; i < kSelectorWidths.size(); ++i) {
        if (kSelectorWidths.at(i) == width) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
