#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace yal::sektorix {

// The two small scanners of the command line and the hex work file reader. Each works on
// the front of a line and removes what it has used.

namespace detail {

// Digit values by character, -1 for a character that is not a hexadecimal digit. The
// reader takes some fifty million digits from a dump of 100,000 sectors, so this is a
// table, and the hex scanner below is inline.
constexpr std::array<std::int8_t, 256> kHexDigits = [] {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'A' + 10);
    for (int c = 'a'; c <= 'f'; ++c) table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
    return table;
}();

}  // namespace detail

// 0-15 for a hexadecimal digit of either case, else -1.
inline int HexDigitValue(char c) { return detail::kHexDigits[static_cast<unsigned char>(c)]; }

// Skips the characters 0 to 32 at the front; if c follows, removes it too. The skipped
// characters stay removed either way.
bool ExpectCharacter(std::string_view& line, char c);

// Skips blanks, then takes an optional sign and the decimal digits that still fit a signed
// 32-bit value. nullopt when not a single digit could be taken.
std::optional<std::int32_t> TakeDecimalNumber(std::string_view& line);

// Skips the characters 0 to 32, then takes the hexadecimal digits that still fit 32 bits
// (FFFFFFFF is -1). Digits that would overflow stay in the line. nullopt without a digit.
inline std::optional<std::int32_t> TakeHexNumber(std::string_view& line) {
    std::size_t at = 0;
    while (at < line.size() && static_cast<unsigned char>(line[at]) <= 32) ++at;
    std::size_t start = at;
    std::uint32_t value = 0;
    while (at < line.size()) {
        int digit = HexDigitValue(line[at]);
        if (digit < 0 || value > 0x0FFFFFFFu) break;
        value = value << 4 | static_cast<std::uint32_t>(digit);
        ++at;
    }
    line.remove_prefix(at);
    if (at == start) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace yal::sektorix
