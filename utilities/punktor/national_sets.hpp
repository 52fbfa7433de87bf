#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace yal::punktor {

// The international character sets of ESC R: each puts its own letters in the place of
// twelve ASCII characters (# $ @ [ \ ] ^ ` { | } ~), which is how a German text prints its
// umlauts on a printer without code page 437 codes above 127.
enum class NationalSet : std::uint8_t {
    Usa,
    France,
    Germany,
    Uk,
    DenmarkI,
    Sweden,
    Italy,
    SpainI,
    Japan,
    Norway,
    DenmarkII,
    SpainII,
    LatinAmerica,
    Korea,
    Legal,
};

// The twelve codes a set may replace.
inline constexpr std::string_view kNationalCodes = "#$@[\\]^`{|}~";

// The set ESC R n selects (0 to 13, and 64 for Legal); nothing for a number no printer
// knows, which leaves the set as it was.
std::optional<NationalSet> NationalSetOf(std::uint8_t number);

// What the printer prints for a code in a set: the set's own letter for the twelve
// characters it replaces, else the code page 437 glyph.
char32_t PrintedGlyph(std::uint8_t code, NationalSet set);

}  // namespace yal::punktor
