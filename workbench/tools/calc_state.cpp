/*
 * Turns single key characters into changes of a CalcState, working left to right without operator
 * precedence: 1+2*3= gives 9. CalcKey folds letters to upper case, refuses everything but D in the
 * error state and hands the key to a helper. Operator keys combine the stored Operand with the
 * typed number, show the result and read it back from the display, so later steps go on from the
 * rounded text. Functions and the memory key work on Operand, which is why a typed number needs =
 * before them. A missing or unshowable result ends in the error state.
 */
#include "workbench/tools/calc_state.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "common/number_text.hpp"

namespace yal::workbench {
namespace {

constexpr double kPi = std::numbers::pi;
// A value's 10-decimal text may have up to 26 characters besides its sign.
constexpr std::size_t kLongestValueText = 26;
// Far beyond anything that fits; spares formatting hundreds of digits.
constexpr double kSurelyTooLarge = 1e30;
// An exponent this close to a whole number is treated as that number and multiplied out instead of
// going through the logarithm.
constexpr double kWholeTolerance = 0.0000001;
// e^34 is 583461742527454, 15 digits; e^35 would need 16, more than the display holds.
constexpr double kLargestExponent = 34;

// The 10-decimal text of a value without its sign, when it fits the limit.
std::optional<std::string> TenDecimals(double value) {
    // Testing before formatting also keeps the text inside the buffer: below 1e30 it has at most
    // 30 digits, a point and 10 decimals, 41 of the 64 characters.
    if (!std::isfinite(value) || std::fabs(value) >= kSurelyTooLarge) return std::nullopt;
    char text[64];
    std::snprintf(text, sizeof text, "%.10f", std::fabs(value));
    std::string digits(text);
    // 26 characters are 15 whole digits, the point and 10 decimals, so values from 1e15 up have no
    // text.
    if (digits.size() > kLongestValueText) return std::nullopt;
    return digits;
}

bool Fits(double value) { return TenDecimals(value).has_value(); }

// A result on display is replaced, not edited: the first digit, point or backspace after it starts
// from an unsigned 0. Operator and Operand stay, since the new number may be the right-hand side
// of a pending operation.
void StartNumberIfFirst(CalcState& state) {
    if (state.Status != CalcStatus::First) return;
    state.Status = CalcStatus::Valid;
    state.Number = "0";
    state.Sign = ' ';
}

void Clear(CalcState& state) {
    state.Status = CalcStatus::First;
    state.Number = "0";
    state.Sign = ' ';
    state.Operator = '=';
    state.Memory = 0;
}

void AppendDigit(CalcState& state, char digit) {
    StartNumberIfFirst(state);
    // Dropping a lone 0 keeps leading zeros out: 0 then 7 reads 7, and 0 then 0 reads 0 again.
    // Once 15 characters are reached, the point included, further digits are ignored.
    if (state.Number == "0") state.Number.clear();
    if (state.Number.size() < MaxCalcNumberLength) state.Number += digit;
}

void AppendPoint(CalcState& state) {
    StartNumberIfFirst(state);
    if (state.Number.find('.') == std::string::npos && state.Number.size() < MaxCalcNumberLength) state.Number += '.';
}

void RemoveLast(CalcState& state) {
    StartNumberIfFirst(state);
    if (state.Number.size() <= 1)
        state.Number = "0";
    else
        state.Number.pop_back();
}

bool IsArithmetic(char op) { return op == '+' || op == '-' || op == '*' || op == '/'; }
bool EndsInput(char op) { return op == '=' || op == '\r'; }

// a op b for the four operators; none for a division by 0.
std::optional<double> Combine(double a, char op, double b) {
    switch (op) {
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        case '/': return b == 0 ? std::nullopt : std::optional<double>(a / b);
        default: return std::nullopt;
    }
}

// Success leaves Status alone, so after 1+[Pi] it is still First and the next operator key takes
// the result over without combining again.
void Show(CalcState& state, std::optional<double> result) {
    if (result)
        SetDisplay(state, *result);
    else
        SetError(state);
}

// Has to run after the result is shown, because Operand is read back from the display.
void TakeOperator(CalcState& state, char key) {
    state.Operator = key;
    state.Operand = DisplayValue(state);
}

// With two operator keys in a row the second just replaces the first, because Status is First by
// then and nothing is calculated.
void Operate(CalcState& state, char key) {
    if (state.Status == CalcStatus::Valid) {
        // Set before Show, which may set Error; the other way round First would overwrite the
        // error state.
        state.Status = CalcStatus::First;
        double r = DisplayValue(state);
        if (key == '%') {
            // For 200+10% the typed 10 becomes 200*10/100 = 20 and the display 220; for 200*10% it
            // becomes 0.1 and the display 20.
            if (state.Operator == '+' || state.Operator == '-') r = state.Operand * r / 100;
            if (state.Operator == '*' || state.Operator == '/') r = r / 100;
        }
        if (IsArithmetic(state.Operator)) Show(state, Combine(state.Operand, state.Operator, r));
    }
    TakeOperator(state, key);
}

void PowerKey(CalcState& state) {
    if (state.Status == CalcStatus::Valid) {
        state.Status = CalcStatus::First;
        double r = DisplayValue(state);
        // The base is the Operand that = or Enter stored: 2= 3[x^y] computes 2 to the power 3.
        // With another Operator the typed number is merely taken over as Operand.
        if (EndsInput(state.Operator)) Show(state, CalcPower(state.Operand, r));
    }
    TakeOperator(state, 'X');
}

// "Pi" and "Out M" with no arithmetic pending leave the display as it is; a division by a
// memory of 0 is an error.
void CombineWith(CalcState& state, double value) {
    if (IsArithmetic(state.Operator)) Show(state, Combine(state.Operand, state.Operator, value));
}

std::optional<double> Function(char key, double x) {
    switch (key) {
        case 'S': return std::sin(x);
        case 'C': return std::cos(x);
        // The cosine is compared with an exact 0; a quotient that is finite but too large is left
        // to SetDisplay to reject.
        case 'T': return std::cos(x) == 0 ? std::nullopt : std::optional<double>(std::sin(x) / std::cos(x));
        case 'Q': return x * x;
        case 'W': return x < 0 ? std::nullopt : std::optional<double>(std::sqrt(x));
        case 'K': return x == 0 ? std::nullopt : std::optional<double>(1 / x);
        case 'L': return x <= 0 ? std::nullopt : std::optional<double>(std::log(x));
        case 'Z': return x <= 0 ? std::nullopt : std::optional<double>(std::log(x) / std::log(10.0));
        case 'E': return x > kLargestExponent ? std::nullopt : std::optional<double>(std::exp(x));
        case 'R': return x * kPi / 180;
        case 'G': return x * 180 / kPi;
        default: return std::nullopt;
    }
}

// x multiplied count times, by repeated squaring. Once a factor can no longer be shown the
// product cannot either (it only grows from there), and once it is 0 it stays 0.
struct WholePower {
    double product = 1;
    bool tooLarge = false;
};

// For 2 and count 10: 10 is even, factor 4; 5 is odd, product 4, factor 16; 2 is even, factor 256;
// 1 is odd, product 1024. Even a 15-digit count takes at most 50 rounds.
WholePower MultiplyOut(double x, double count) {
    WholePower power;
    double factor = x;
    for (double left = count; left >= 1;) {
        if (std::fmod(left, 2) == 1) {
            power.product *= factor;
            if (!Fits(power.product)) return {power.product, true};
            if (power.product == 0) return power;
        }
        left = std::floor(left / 2);
        // Leaves before a squaring nobody needs: 10 to the 14 ends with factor 1e8 and product
        // 1e14, and squaring once more to 1e16 would wrongly report it as too large.
        if (left < 1) break;
        factor *= factor;
        // The value returned with tooLarge is not 0, which matters because CalcPower tests the
        // product for 0 first.
        if (!Fits(factor)) return {factor, true};
        if (factor == 0) return {0, false};
    }
    return power;
}

}  // namespace

double DisplayValue(const CalcState& state) {
    std::string text(1, state.Sign);
    text += state.Number;
    // A number typed up to its point ("12.") counts as typed.
    if (!text.empty() && text.back() == '.') text.pop_back();
    double value = 0;
    // A result other than 0 from ParseDecimal means the text is no number, as with the error text.
    if (ParseDecimal(text, value) != 0) return 0;
    return value;
}

std::string DisplayText(const CalcState& state) { return std::string(1, state.Sign) + state.Number; }

void SetError(CalcState& state) {
    state.Status = CalcStatus::Error;
    state.Number = CalcErrorText;
    state.Sign = ' ';
}

void SetDisplay(CalcState& state, double value) {
    std::optional<std::string> digits = TenDecimals(value);
    if (!digits) {
        SetError(state);
        return;
    }
    std::string number = *digits;
    // The text has a point, so the trimming stops there at the latest and whole digits keep their
    // zeros: 100.0000000000 becomes 100. and then 100.
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
    // Cuts without rounding, and takes away decimals alone, as the whole part has at most 15
    // digits.
    number.resize(std::min(number.size(), MaxCalcNumberLength));
    state.Number = number;
    // A value that shows as 0 has no sign, whatever rounding left of it.
    state.Sign = std::signbit(value) && number != "0" ? '-' : ' ';
}

std::optional<double> CalcPower(double x, double y) {
    // Must come before the next test, which would answer 1 for 0 to the power 0.
    if (x == 0 && y == 0) return std::nullopt;
    if (y == 0) return 1;
    double n = std::round(y);
    if (std::fabs(std::fabs(y) - std::fabs(n)) < kWholeTolerance) {
        // Multiplying out also serves negative bases, which have no real logarithm: -2 to the
        // power 3 is -8.
        WholePower power = MultiplyOut(x, std::fabs(n));
        if (n > 0) return power.tooLarge ? std::nullopt : std::optional<double>(power.product);
        // A negative power of 0 would divide by 0.
        if (power.product == 0) return std::nullopt;
        // 1 over a product too large to show is too small to show: 0.
        return power.tooLarge ? 0.0 : 1 / power.product;
    }
    if (x > 0) return std::exp(y * std::log(x));
    return std::nullopt;
}

CalcEffect CalcKey(CalcState& state, char key) {
    if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
    // Tested after the case folding, so d leaves the error state as well as D. Even H is refused
    // until then.
    if (state.Status == CalcStatus::Error && key != 'D') return CalcEffect::None;
    if (key >= '0' && key <= '9') {
        AppendDigit(state, key);
        return CalcEffect::None;
    }
    switch (key) {
        case '.': AppendPoint(state); break;
        case '\b':
        case '\x1B': RemoveLast(state); break;
        case '_':
        // Status stays as it is, so a sign set ahead of the first digit is lost when
        // StartNumberIfFirst resets it; the key belongs after the digits, as in 2[±].
        case CalcPlusMinus: state.Sign = state.Sign == '-' ? ' ' : '-'; break;
        case '+': case '-': case '*': case '/': case '=': case '%': case '\r': Operate(state, key); break;
        case 'X': PowerKey(state); break;
        case 'D': Clear(state); break;
        case 'S': case 'C': case 'T': case 'Q': case 'W': case 'K': case 'L': case 'Z': case 'E': case 'R': case 'G':
            // Typing 1e shows 1, because the function gets Operand, still 0, and not the typed 1.
            Show(state, Function(key, state.Operand));
            break;
        case 'P': CombineWith(state, kPi); break;
        case 'O': CombineWith(state, state.Memory); break;
        case 'I': state.Memory = state.Operand; break;
        case 'H': return CalcEffect::ShowHelp;
        default: break;
    }
    return CalcEffect::None;
}

}  // namespace yal::workbench
