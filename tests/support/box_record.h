#pragma once

#include <string>

#include "calculator_window.h"

// One message box as it was asked for.
struct BoxRecord {
    std::string caption;
    std::string text;
    MessageKind kind;
    MessageButtons buttons;
    MessageAnswer defaultButton;
};
