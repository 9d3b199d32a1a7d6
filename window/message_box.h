#pragma once

#include <string_view>

#include "calculator_window.h"

class QWidget;

// Shows a modal QMessageBox and waits for the answer. Escape and the close
// box answer No on a Yes/No box and OK on an OK box.
MessageAnswer ShowModalMessageBox(QWidget* parent, std::string_view caption, std::string_view text,
                                  MessageKind kind, MessageButtons buttons,
                                  MessageAnswer defaultButton);
