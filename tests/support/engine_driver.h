#pragma once

#include <cstdint>
#include <string_view>

#include "calculator_state.h"
#include "recording_window.h"

// Presses keys on the engine as the window's key handlers do, with a
// recording window standing in for the real one.
struct EngineDriver {
    explicit EngineDriver(int32_t width = 16);

    // One character a key: 0-9 and A-F are digits, + - x / % = operators;
    // blanks are skipped, so "1 2 + 3" reads as in a key table.
    void Press(std::string_view keys);

    CalculatorState state;
    RecordingWindow window;
};
