#include "operator_evaluation.h"

#include <cstdint>
#include <limits>

#include "calculator_window.h"
#include "checked_arithmetic.h"
#include "display_texts.h"
#include "number_codec.h"

namespace {

enum class Outcome : std::uint8_t { InRange, DivisionError, Overflow };

bool FitsWidth(int64_t value, int32_t NumberSize)
{
    if (NumberSize >= 64) {
        return true;  // the checked 64-bit operation has already decided
    }
    const int64_t half = PowerOf(2, static_cast<uint16_t>(NumberSize)) / 2;
    return value <= half - 1 && value >= -half;
}

// Applies the pending operator to result. Checked arithmetic keeps every
// step free of signed overflow; on 64-bit overflow it leaves the wrapped value.
Outcome Evaluate(char pending, int64_t& result, int64_t operand, int32_t NumberSize)
{
    bool overflow = false;
    switch (pending) {
    case '+':
        overflow = checked::Add(result, operand, result);
        break;
    case '-':
        overflow = checked::Subtract(result, operand, result);
        break;
    case 'x':
        overflow = checked::Multiply(result, operand, result);
        break;
    case '/':
        if (operand == 0) {
            return Outcome::DivisionError;
        }
        // The one quotient that does not fit; the machine division would trap.
        if (result == std::numeric_limits<int64_t>::min() && operand == -1) {
            return Outcome::Overflow;
        }
        result /= operand;
        break;
    case '%':
        if (operand == 0) {
            return Outcome::DivisionError;
        }
        // x % -1 is always 0; for the minimum the machine division would trap.
        result = operand == -1 ? 0 : result % operand;
        break;
    default:  // nothing pending, or '=' typed as the first operator
        break;
    }
    return overflow || !FitsWidth(result, NumberSize) ? Outcome::Overflow : Outcome::InRange;
}

}  // namespace

void ApplyOperator(char op, char& PendingOperator, std::string& EntryText,
                   std::string& AccumulatorText, std::string& DisplayText, std::string& HexLineText,
                   std::string& DecLineText, int64_t& OperandValue, int64_t& ResultValue,
                   int32_t& KeyState, int32_t NumberSize)
{
    KeyState = 1;
    // A second operator in a row, = without a new operand, or a failed
    // calculation: nothing to compute.
    if (IsBlocked(DisplayText) || EntryText.empty()) {
        return;
    }
    EntryText = PadToWidth(EntryText, NumberSize);
    const std::string opText(1, op);

    if (AccumulatorText.empty()) {
        OperandValue = HexToValue(EntryText);
        ResultValue = OperandValue;
        AccumulatorText = EntryText;
        DisplayText = EntryText;
        HexLineText = EntryText + " " + opText;
        DecLineText = DecimalText(OperandValue) + " " + opText;
        EntryText.clear();
        PendingOperator = op;
    } else {
        ResultValue = HexToValue(AccumulatorText);
        OperandValue = HexToValue(EntryText);
        switch (Evaluate(PendingOperator, ResultValue, OperandValue, NumberSize)) {
        case Outcome::DivisionError:
            DisplayText = kErrorText;
            HexLineText += " " + EntryText;
            DecLineText += " 0";
            break;
        case Outcome::Overflow:
            DisplayText = kOverflowText;
            HexLineText += " " + EntryText;
            DecLineText += " " + DecimalText(OperandValue);
            break;
        case Outcome::InRange:
            AccumulatorText = ValueToHex(ResultValue, NumberSize);
            DisplayText = AccumulatorText;
            if (op == '=') {
                HexLineText += " " + EntryText + " = " + AccumulatorText;
                DecLineText +=
                    " " + DecimalText(OperandValue) + " = " + PlainDecimalText(ResultValue);
                EntryText = AccumulatorText;  // the result is the operand now in hand
                AccumulatorText.clear();
                PendingOperator = ' ';
            } else {
                HexLineText += " " + EntryText + " " + opText;
                DecLineText += " " + DecimalText(OperandValue) + " " + opText;
                EntryText.clear();
                PendingOperator = op;
            }
            break;
        }
    }
    fCalculator->SetDisplayText(DisplayText);
    fCalculator->SetDisplayHexText(HexLineText);
    fCalculator->SetDisplayDecText(DecLineText);
}
