#pragma once

#include <cstdint>
#include <string_view>

namespace yal {

// The colour attribute that text output and WriteAt use, as the DOS programs kept it.
// With NO_COLOR set (and not empty) every attribute set becomes its black-and-white form.
std::uint8_t TextAttribute();
void SetTextAttribute(std::uint8_t attribute);
// Light grey or white on black for light text on a dark ground, black on light grey for
// dark text on a light one, nothing visible where text and ground look alike.
std::uint8_t BlackAndWhiteAttribute(std::uint8_t attribute);

// Writes the characters straight into the screen memory from the 1-based column and row
// on, each with the current text attribute. The cursor stays; text that passes the end of
// a row goes on in the next one, as in the screen memory, and nothing is written past the
// last cell.
void WriteAt(int column, int row, std::string_view cp437);

// Shows the screen memory on the terminal when a console program has it in use. Without
// force, a picture is sent at most every few hundredths of a second, so that a program
// that writes a status line per step does not flood the terminal.
void PresentScreen(bool force = false);
void SetScreenInUse(bool inUse);

}  // namespace yal
