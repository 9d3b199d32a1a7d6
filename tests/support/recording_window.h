#pragma once

#include <deque>
#include <string>
#include <vector>

#include "box_record.h"
#include "calculator_window.h"

// A stand-in for the main window that records every call the engine makes,
// in order, and answers message boxes from a script. While it exists it is
// the engine's fCalculator.
class RecordingWindow final : public CalculatorWindow {
public:
    RecordingWindow();
    ~RecordingWindow() override;
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;
    RecordingWindow(RecordingWindow&&) = delete;
    RecordingWindow& operator=(RecordingWindow&&) = delete;

    void SetDisplayText(std::string_view text) override;
    void SetDisplayHexText(std::string_view text) override;
    void SetDisplayDecText(std::string_view text) override;
    [[nodiscard]] bool MessagesOff() const override;
    MessageAnswer ShowMessageBox(std::string_view caption, std::string_view text, MessageKind kind,
                                 MessageButtons buttons, MessageAnswer defaultButton) override;

    // Every call as one line: "edDisplay=12", "box:Input error", ...
    std::vector<std::string> calls;
    std::vector<BoxRecord> boxes;
    // What each edit shows: the text last written into it.
    std::string display;
    std::string displayHex;
    std::string displayDec;
    bool messagesOff = false;
    // Answers for the next boxes; OK once they run out.
    std::deque<MessageAnswer> answers;
};
