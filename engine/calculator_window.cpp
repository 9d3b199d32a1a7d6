/*
 * Defines the shared window pointer, null until a window is assigned.
 */
#include "calculator_window.h"

CalculatorWindow* fCalculator = nullptr;
