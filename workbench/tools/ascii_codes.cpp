/*
 * Converts between character codes and cells of the 32 by 8 grid, moves a cell by key and words
 * the report line. It keeps no state, so the grid view holds the current cell and passes it in.
 */
#include "workbench/tools/ascii_codes.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/terminal/input_event.hpp"

namespace yal::workbench {

// Column 1, row 2 gives 2 × 32 + 1 = 65. The cell must lie in the grid, whose last one gives 255.
std::uint8_t CodeAt(AsciiCell cell) { return static_cast<std::uint8_t>(cell.row * AsciiColumns + cell.column); }

AsciiCell CellOf(std::uint8_t code) { return {code % AsciiColumns, (code / AsciiColumns) % AsciiRows}; }

AsciiCell ClampedCell(int column, int row) {
    return {std::clamp(column, 0, AsciiColumns - 1), std::clamp(row, 0, AsciiRows - 1)};
}

// At an edge the clamp returns the same cell, so Up in row 0 stays put.
AsciiCell CellAfterKey(AsciiCell at, std::uint16_t keyCode) {
    namespace key = platform::key;
    switch (keyCode) {
        case key::Home: return {0, 0};
        case key::End: return {AsciiColumns - 1, AsciiRows - 1};
        case key::Up: return ClampedCell(at.column, at.row - 1);
        case key::Down: return ClampedCell(at.column, at.row + 1);
        case key::Left: return ClampedCell(at.column - 1, at.row);
        case key::Right: return ClampedCell(at.column + 1, at.row);
        // The low byte is the character: "A" (65) goes to column 1, row 2. Alt-X (0x2D00) has low
        // byte 0 and goes to the first cell.
        default: return CellOf(static_cast<std::uint8_t>(keyCode & 0xFF));
    }
}

std::string AsciiReportText(std::uint8_t code) {
    // The text takes 22 characters and the closing zero, so it fits.
    char numbers[32];
    std::snprintf(numbers, sizeof numbers, " Dezimal: %03d Hex: %02x ", code, code);
    // The character goes in as it is: codes such as 0 or 13 are glyphs here, not text.
    return std::string(" Zeich.: ") + static_cast<char>(code) + numbers;
}

}  // namespace yal::workbench
