#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace yal::workbench {

// The pocket calculator: a desk calculator with one pending operation, a memory, π and
// functions. Every key and button press goes through CalcKey; nothing here draws.
enum class CalcStatus {
    First,  // the next digit starts a new number
    Valid,  // a number is being typed
    Error,  // the display shows "UNDEFINIERT"; only D leaves it
};

struct CalcState {
    CalcStatus Status = CalcStatus::First;
    std::string Number = "0";  // the displayed number without its sign, at most 15 characters
    char Sign = ' ';           // ' ' or '-'
    char Operator = '=';       // the pending operation, or the key that ended the last input
    double Operand = 0;        // taken from the display by the last operator key
    double Memory = 0;
};

inline constexpr std::size_t MaxCalcNumberLength = 15;
inline constexpr std::string_view CalcErrorText = "UNDEFINIERT";
inline constexpr char CalcPlusMinus = '\xF1';  // "±" in code page 437

// What a key asks of the calculator's window beyond the state.
enum class CalcEffect { None, ShowHelp };

CalcEffect CalcKey(CalcState& state, char key);

// The display as a number: Sign and Number read as one (a text that is no number reads 0).
double DisplayValue(const CalcState& state);
// The display as shown: Sign and Number.
std::string DisplayText(const CalcState& state);
// Sets the display from a value: 10 decimals, trailing zeros and point removed, at most 15
// characters; the error state when the value has no such form.
void SetDisplay(CalcState& state, double value);
void SetError(CalcState& state);

// x to the power y as the calculator computes it; none where it is undefined.
std::optional<double> CalcPower(double x, double y);

}  // namespace yal::workbench
