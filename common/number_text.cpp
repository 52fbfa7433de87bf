/*
 * Parses numbers strictly: each function walks the text with one index and, at the first character
 * that does not fit, returns that index as a 1-based position. The 16-bit and 32-bit forms share
 * one template; decimal fractions are first checked by hand and then converted by std::from_chars.
 */
#include "common/number_text.hpp"

#include <charconv>
#include <limits>
#include <string>

namespace yal {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

int Position(std::size_t index) { return static_cast<int>(index) + 1; }

std::size_t SkipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
}

template <typename Signed>
int ParseInteger(std::string_view text, Signed& value) {
    using Unsigned = std::make_unsigned_t<Signed>;
    // Set first, so that each early return below leaves 0.
    value = 0;
    std::size_t i = SkipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i < text.size() && text[i] == '$') {
        ++i;
        if (i >= text.size()) return Position(i);
        Unsigned magnitude = 0;
        for (; i < text.size(); ++i) {
            int digit = HexDigit(text[i]);
            if (digit < 0) return Position(i);
            // Tested before the shift, which would push out the top four bits. In 16 bits the
            // bound is 0FFFh: "$10000" has reached 1000h at its last digit and fails at position
            // 6.
            if (magnitude > std::numeric_limits<Unsigned>::max() >> 4) return Position(i);
            magnitude = static_cast<Unsigned>(magnitude << 4 | static_cast<Unsigned>(digit));
        }
        // Negates modulo the width: "-$10" becomes FFF0h, which is -16 in 16 bits.
        if (negative) magnitude = static_cast<Unsigned>(Unsigned{0} - magnitude);
        value = static_cast<Signed>(magnitude);
        return 0;
    }
    if (i >= text.size()) return Position(i);
    // Accumulate as a magnitude that may reach one past the positive maximum, so that the
    // most negative value is accepted.
    const std::uint64_t limit = negative ? static_cast<std::uint64_t>(std::numeric_limits<Signed>::max()) + 1
                                         : static_cast<std::uint64_t>(std::numeric_limits<Signed>::max());
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return Position(i);
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        // Checking after each digit gives the position and also keeps the 64-bit magnitude from
        // overflowing. "32768" passes 32767 at its fifth digit and returns 5.
        if (magnitude > limit) return Position(i);
    }
    // Negated in 64 bits, because the magnitude 2147483648 does not fit a 32-bit value.
    value = negative ? static_cast<Signed>(-static_cast<std::int64_t>(magnitude)) : static_cast<Signed>(magnitude);
    return 0;
}

}  // namespace

int ParseNumber16(std::string_view text, std::int16_t& value) { return ParseInteger(text, value); }
int ParseNumber32(std::string_view text, std::int32_t& value) { return ParseInteger(text, value); }

int ParseDecimal(std::string_view text, double& value) {
    value = 0;
    std::size_t i = SkipBlanks(text);
    std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    auto digits = [&] {
        std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // Digits on one side of the point are enough: "3." and ".5" pass, "." fails.
    if (mantissa == 0) return Position(i);
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return Position(i);
    }
    if (i < text.size()) return Position(i);
    std::string number(text.substr(start));
    // std::from_chars accepts a leading minus but no plus.
    if (!number.empty() && number[0] == '+') number.erase(0, 1);
    double parsed = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    // The form is already checked, so a number outside the range of double ends here, reported at
    // its start.
    if (error != std::errc() || end != number.data() + number.size()) return Position(start);
    value = parsed;
    return 0;
}

}  // namespace yal
