#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace yal {

// Code page 437 is the suite's one text encoding; UTF-8 appears only at the borders
// (terminal, host file names, source literals).

// The Unicode code point of a CP437 character as it looks on a PC screen (0x01 is a face,
// 0xDB a full block); 0x00 shows as a blank.
char32_t Cp437Glyph(std::uint8_t character);

// The CP437 character for a code point; control characters map to themselves and a code
// point without a CP437 form gives nullopt-like 0 with found == false.
bool Cp437FromCodePoint(char32_t codePoint, std::uint8_t& character);

// Text conversion: control characters (below 0x20 and 0x7F) pass through unchanged, so line
// ends and tabs survive; every other byte becomes its glyph.
std::string Cp437ToUtf8(std::string_view cp437);
// The reverse; a code point without a CP437 form becomes '?', broken UTF-8 bytes are taken
// as CP437 bytes themselves.
std::string Utf8ToCp437(std::string_view utf8);

// Text that a host program wrote (a command's output): valid UTF-8 that holds characters
// beyond ASCII is converted; anything else is taken as CP437 already, as DOS programs
// write it.
std::string HostTextToCp437(std::string_view text);

void AppendUtf8(std::string& out, char32_t codePoint);
// Decodes one UTF-8 sequence at the front of text; returns its length (0 if incomplete,
// -1 if invalid).
int DecodeUtf8(std::string_view text, char32_t& codePoint);

// The helper for CP437 literals in source code: Cp437("Stückzahl") gives the bytes that
// DOS would have stored.
inline std::string Cp437(std::string_view utf8Literal) { return Utf8ToCp437(utf8Literal); }

}  // namespace yal
