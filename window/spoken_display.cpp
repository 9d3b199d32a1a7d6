/*
 * Turns a display's text into a phrase to speak, returning early for empty and blocked texts.
 */
#include "spoken_display.h"

#include "display_texts.h"
#include "number_codec.h"

std::string SpokenDisplay(std::string_view DisplayText, int32_t NumberSize)
{
    std::string spoken = "Result: ";
    if (DisplayText.empty()) {
        return spoken + "empty";
    }
    if (IsBlocked(DisplayText)) {
        return spoken.append(DisplayText);
    }
    for (size_t i = 0; i < DisplayText.size(); ++i) {
        if (i > 0) {
            spoken += ", ";
        }
        spoken += DisplayText[i];
    }
    // One hex digit is four bits, so at NumberSize 16 four digits are full width. FFFF is -1;
    // substr(1) drops the sign that "minus" replaces.
    if (DisplayText.size() == static_cast<size_t>(NumberSize / 4)) {
        const int64_t value = HexToValue(DisplayText);
        spoken += "; decimal ";
        spoken +=
            value < 0 ? "minus " + PlainDecimalText(value).substr(1) : PlainDecimalText(value);
    }
    return spoken;
}
