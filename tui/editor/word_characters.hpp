#pragma once

#include <cstdint>

namespace yal::tui {

// The characters a word is made of, for word moves, whole-word search and the help on the
// word at the cursor: digits, A..Z, a..z, the underscore and the German letters of code
// page 437 (ü ä Ä ö Ö Ü ß).
constexpr bool IsWordCharacter(std::uint8_t c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') return true;
    switch (c) {
        case 0x81: case 0x84: case 0x8E: case 0x94: case 0x99: case 0x9A: case 0xE1: return true;
        default: return false;
    }
}

}  // namespace yal::tui
