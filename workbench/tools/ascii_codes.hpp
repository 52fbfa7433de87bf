#pragma once

#include <cstdint>
#include <string>

namespace yal::workbench {

// The ASCII table's grid: the 256 characters of the code page in 32 columns and 8 rows,
// code = row × 32 + column.
inline constexpr int AsciiColumns = 32;
inline constexpr int AsciiRows = 8;

struct AsciiCell {
    int column = 0;
    int row = 0;
    bool operator==(const AsciiCell&) const = default;
};

std::uint8_t CodeAt(AsciiCell cell);
AsciiCell CellOf(std::uint8_t code);
// The nearest cell to any position, inside the grid or not.
AsciiCell ClampedCell(int column, int row);
// Where a key moves the grid cursor: Home, End and the arrows (no wrap at the edges); any
// other key goes to the cell of its character code (0 for a function key).
AsciiCell CellAfterKey(AsciiCell at, std::uint16_t keyCode);

// The report line: " Zeich.: A Dezimal: 065 Hex: 41 " (CP437, the character itself).
std::string AsciiReportText(std::uint8_t code);

}  // namespace yal::workbench
