#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace yal::sektorix {

// The two small scanners of the command line and the hex work file reader. Each works on
// the front of a line and removes what it has used.

// 0-15 for a hexadecimal digit of either case, else -1.
int HexDigitValue(char c);

// Skips the characters 0 to 32 at the front; if c follows, removes it too. The skipped
// characters stay removed either way.
bool ExpectCharacter(std::string_view& line, char c);

// Skips blanks, then takes an optional sign and the decimal digits that still fit a signed
// 32-bit value. nullopt when not a single digit could be taken.
std::optional<std::int32_t> TakeDecimalNumber(std::string_view& line);

// Skips the characters 0 to 32, then takes the hexadecimal digits that still fit 32 bits
// (FFFFFFFF is -1). Digits that would overflow stay in the line. nullopt without a digit.
std::optional<std::int32_t> TakeHexNumber(std::string_view& line);

}  // namespace yal::sektorix
