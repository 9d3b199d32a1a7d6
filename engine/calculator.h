#pragma once

// The calculation engine: state, number texts, digit entry and operators.
#include "calculator_state.h"
#include "calculator_window.h"
#include "digit_entry.h"
#include "display_texts.h"
#include "number_codec.h"
#include "operator_evaluation.h"
