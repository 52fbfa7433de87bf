#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace yal {

// The value of the first two characters of a text read as upper-case hexadecimal digits.
// Any other character (lower-case letters too) counts the value from 0 again and a missing
// one leaves it, so "7f" is 0, "G1" is 1, "F" is 15 and "1B40" is 27.
std::uint8_t HexByte(std::string_view text);
// Two upper-case hexadecimal digits, high digit first: 27 gives "1B".
std::string ByteHex(std::uint8_t value);

// a..z to A..Z; every other character stays, umlauts included.
std::string UpperCase(std::string_view text);
// Like UpperCase, and also the CP437 umlauts: ä (84h) to Ä (8Eh), ö (94h) to Ö (99h),
// ü (81h) to Ü (9Ah). ß stays.
std::string UpperCaseGerman(std::string_view text);

}  // namespace yal
