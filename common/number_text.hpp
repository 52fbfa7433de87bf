#pragma once

#include <cstdint>
#include <string_view>

namespace yal {

// The one rule for numbers kept or typed as text: optional leading blanks, an optional
// sign, then decimal digits or "$" and hexadecimal digits, and nothing after. The result is
// 0 for success, else the 1-based position of the first offending character (one past the
// end when the text stops too early). On failure the value is 0.
//
// Decimal values outside the width are refused at the digit that leaves the range;
// hexadecimal values may use every bit of the width ("$FFFF" is -1 in 16 bits).
[[nodiscard]] int ParseNumber16(std::string_view text, std::int16_t& value);
[[nodiscard]] int ParseNumber32(std::string_view text, std::int32_t& value);

// The same rule for decimal numbers with an optional fractional part and exponent
// ("12", "-0.5", "1.5E3"); no hexadecimal form.
[[nodiscard]] int ParseDecimal(std::string_view text, double& value);

}  // namespace yal
