/*
 * Composes one screen line in memory and handles the tilde notation for hot letters and Alt keys.
 * The writing methods clip at both ends of the line, so views may pass positions outside it.
 */
#include "tui/draw_buffer.hpp"

#include "platform/terminal/key_decoder.hpp"

namespace yal::tui {

// A zero character or attribute means "leave as it is", so a call can recolour cells without
// changing their text, or the reverse.
void DrawBuffer::MoveChar(int indent, std::uint8_t character, std::uint8_t attribute, int count) {
    for (int i = indent; i < indent + count && i < Width(); ++i) {
        if (i < 0) continue;
        if (character != 0) (*this)[i].character = character;
        if (attribute != 0) (*this)[i].attribute = attribute;
    }
}

// Characters left of cell 0 are skipped but counted, so indent plus the result is the position
// after the text. "Datei" at -2 puts its t in cell 0 and returns 5; at 8 in a line of 10 it stops
// and returns 2.
int DrawBuffer::MoveStr(int indent, std::string_view text, std::uint8_t attribute) {
    int written = 0;
    for (unsigned char c : text) {
        int i = indent + written;
        if (i >= Width()) break;
        if (i >= 0) {
            (*this)[i].character = c;
            if (attribute != 0) (*this)[i].attribute = attribute;
        }
        ++written;
    }
    return written;
}

// Each tilde switches the colour and takes no cell. Unlike in MoveStr, an attribute of 0 is
// written too.
int DrawBuffer::MoveCStr(int indent, std::string_view text, std::uint8_t attribute,
                         std::uint8_t hotAttribute) {
    int written = 0;
    bool hot = false;
    for (unsigned char c : text) {
        if (c == '~') {
            hot = !hot;
            continue;
        }
        int i = indent + written;
        if (i >= Width()) break;
        if (i >= 0) {
            (*this)[i].character = c;
            (*this)[i].attribute = hot ? hotAttribute : attribute;
        }
        ++written;
    }
    return written;
}

void DrawBuffer::PutAttribute(int indent, std::uint8_t attribute) {
    if (indent >= 0 && indent < Width()) (*this)[indent].attribute = attribute;
}

void DrawBuffer::PutChar(int indent, std::uint8_t character) {
    if (indent >= 0 && indent < Width()) (*this)[indent].character = character;
}

int CStrLen(std::string_view text) {
    int length = 0;
    for (char c : text)
        if (c != '~') ++length;
    return length;
}

std::uint8_t UpperCaseChar(std::uint8_t c) {
    if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 'a' + 'A');
    switch (c) {
        case 0x84: return 0x8E;  // ä
        case 0x94: return 0x99;  // ö
        case 0x81: return 0x9A;  // ü
        default: return c;
    }
}

// Only the first tilde counts; with none, or nothing after it, the result is 0. In code page 437,
// "N~ä~chstes" gives 0x8E.
std::uint8_t HotKey(std::string_view text) {
    auto tilde = text.find('~');
    if (tilde == std::string_view::npos || tilde + 1 >= text.size()) return 0;
    return UpperCaseChar(static_cast<std::uint8_t>(text[tilde + 1]));
}

// Umlauts are outside both ranges even in upper case, so they yield 0.
std::uint16_t GetAltCode(std::uint8_t character) {
    std::uint8_t c = UpperCaseChar(character);
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return platform::AltKeyForCharacter(c).keyCode;
    return 0;
}

// Inverts GetAltCode by trying each letter and digit. Codes with a low byte, and 0 itself, are
// turned away before the search.
std::uint8_t GetAltChar(std::uint16_t keyCode) {
    if ((keyCode & 0xFF) != 0 || keyCode == 0) return 0;
    for (std::uint8_t c = 'A'; c <= 'Z'; ++c)
        if (GetAltCode(c) == keyCode) return c;
    for (std::uint8_t c = '0'; c <= '9'; ++c)
        if (GetAltCode(c) == keyCode) return c;
    return 0;
}

}  // namespace yal::tui
