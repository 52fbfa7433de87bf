/*
 * Takes one expected character or one signed decimal number off the front of a string_view that
 * the caller passes by reference. What is used is cut away, so a chain of calls walks along one
 * line from field to field. ExpectCharacter uses up the leading blanks even when it fails, while
 * TakeDecimalNumber leaves the view untouched when it finds no digit.
 */
#include "disk/line_scanner.hpp"

#include <limits>

namespace yal::sektorix {
namespace {

void SkipControlAndBlanks(std::string_view& line) {
    std::size_t skip = 0;
    while (skip < line.size() && static_cast<unsigned char>(line[skip]) <= 32) ++skip;
    line.remove_prefix(skip);
}

}  // namespace

bool ExpectCharacter(std::string_view& line, char c) {
    SkipControlAndBlanks(line);
    if (line.empty() || line.front() != c) return false;
    line.remove_prefix(1);
    return true;
}

std::optional<std::int32_t> TakeDecimalNumber(std::string_view& line) {
    std::size_t at = 0;
    while (at < line.size() && line[at] == ' ') ++at;
    bool negative = false;
    if (at < line.size() && (line[at] == '+' || line[at] == '-')) {
        negative = line[at] == '-';
        ++at;
    }
    // Accumulated as a negative value, so that the most negative number fits as well.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    std::size_t digits = 0;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') {
        std::int64_t next = value * 10 + (line[at] - '0');
        // Stops before the digit that would overflow and leaves it in the line: "2147483648" gives
        // 214748364 and leaves "8".
        if (next > limit) break;
        value = next;
        ++at;
        ++digits;
    }
    if (digits == 0) return std::nullopt;
    line.remove_prefix(at);
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace yal::sektorix
