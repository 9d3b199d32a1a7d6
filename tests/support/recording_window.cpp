/*
 * Records the engine's output calls both as latest values and as one ordered list, and plays back
 * scripted message box answers.
 */
#include "recording_window.h"

RecordingWindow::RecordingWindow()
{
    fCalculator = this;
}

RecordingWindow::~RecordingWindow()
{
    // Cleared without checking who holds it, so windows must not overlap in lifetime.
    fCalculator = nullptr;
}

void RecordingWindow::SetDisplayText(std::string_view text)
{
    display = text;
    calls.push_back("edDisplay=" + display);
}

void RecordingWindow::SetDisplayHexText(std::string_view text)
{
    displayHex = text;
    calls.push_back("edDisplayHex=" + displayHex);
}

void RecordingWindow::SetDisplayDecText(std::string_view text)
{
    displayDec = text;
    calls.push_back("edDisplayDec=" + displayDec);
}

bool RecordingWindow::MessagesOff() const
{
    return messagesOff;
}

MessageAnswer RecordingWindow::ShowMessageBox(std::string_view caption, std::string_view text,
                                              MessageKind kind, MessageButtons buttons,
                                              MessageAnswer defaultButton)
{
    boxes.push_back({std::string(caption), std::string(text), kind, buttons, defaultButton});
    // The box is stored first, so back() is this one.
    calls.push_back("box:" + boxes.back().caption);
    if (answers.empty()) {
        return MessageAnswer::Ok;
    }
    const MessageAnswer answer = answers.front();
    // Each answer serves one box, in the order the test queued them.
    answers.pop_front();
    return answer;
}
