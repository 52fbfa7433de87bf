/*
 * Turns a character code and a national set into the glyph to show. The code's place in
 * kNationalCodes picks the column of kSets and the enum value picks the row, so the rows must keep
 * the order of NationalSet.
 */
#include "utilities/punktor/national_sets.hpp"

#include <array>

#include "platform/cp437.hpp"

namespace yal::punktor {
namespace {

// Each set's characters for the codes of kNationalCodes, in their order.
constexpr std::array<std::array<char32_t, 12>, 15> kSets = {{
    {U'#', U'$', U'@', U'[', U'\\', U']', U'^', U'`', U'{', U'|', U'}', U'~'},      // USA
    {U'#', U'$', U'à', U'°', U'ç', U'§', U'^', U'`', U'é', U'ù', U'è', U'¨'},      // France
    {U'#', U'$', U'§', U'Ä', U'Ö', U'Ü', U'^', U'`', U'ä', U'ö', U'ü', U'ß'},      // Germany
    {U'£', U'$', U'@', U'[', U'\\', U']', U'^', U'`', U'{', U'|', U'}', U'~'},     // UK
    {U'#', U'$', U'@', U'Æ', U'Ø', U'Å', U'^', U'`', U'æ', U'ø', U'å', U'~'},      // Denmark I
    {U'#', U'¤', U'É', U'Ä', U'Ö', U'Å', U'Ü', U'é', U'ä', U'ö', U'å', U'ü'},      // Sweden
    {U'#', U'$', U'@', U'°', U'\\', U'é', U'^', U'ù', U'à', U'ò', U'è', U'ì'},     // Italy
    {U'₧', U'$', U'@', U'¡', U'Ñ', U'¿', U'^', U'`', U'¨', U'ñ', U'}', U'~'},      // Spain I
    {U'#', U'$', U'@', U'[', U'¥', U']', U'^', U'`', U'{', U'|', U'}', U'~'},      // Japan
    {U'#', U'¤', U'É', U'Æ', U'Ø', U'Å', U'Ü', U'é', U'æ', U'ø', U'å', U'ü'},      // Norway
    {U'#', U'$', U'É', U'Æ', U'Ø', U'Å', U'Ü', U'é', U'æ', U'ø', U'å', U'ü'},      // Denmark II
    {U'#', U'$', U'á', U'¡', U'Ñ', U'¿', U'é', U'`', U'í', U'ñ', U'ó', U'ú'},      // Spain II
    {U'#', U'$', U'á', U'¡', U'Ñ', U'¿', U'é', U'ü', U'í', U'ñ', U'ó', U'ú'},      // Latin America
    {U'#', U'$', U'@', U'[', U'₩', U']', U'^', U'`', U'{', U'|', U'}', U'~'},      // Korea
    {U'#', U'$', U'§', U'°', U'\'', U'"', U'¶', U'`', U'©', U'®', U'†', U'™'},     // Legal
}};

}  // namespace

std::optional<NationalSet> NationalSetOf(std::uint8_t number) {
    // The cast holds because the enumerators run from Usa = 0 to Korea = 13 without a gap; a set
    // inserted among them would shift the numbers after it.
    if (number <= static_cast<std::uint8_t>(NationalSet::Korea)) return static_cast<NationalSet>(number);
    // Legal is 14 in the enum, so 64 needs its own mapping, and 14 itself yields nothing.
    if (number == 64) return NationalSet::Legal;
    return std::nullopt;
}

char32_t PrintedGlyph(std::uint8_t code, NationalSet set) {
    // Codes from 128 up match none of the twelve, which are all ASCII.
    std::size_t replaced = kNationalCodes.find(static_cast<char>(code));
    if (replaced == std::string_view::npos) return Cp437Glyph(code);
    // For example, '[' is at place 3, so Germany, row 2, gives Ä.
    return kSets[static_cast<std::size_t>(set)][replaced];
}

}  // namespace yal::punktor
