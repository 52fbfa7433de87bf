#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "label/code_line.hpp"
#include "label/code_symbol.hpp"

namespace yal::label {

// The dot grid codes are printed on. On 9 pins: ESC * 1, 120 dots an inch across (a density
// in which the head fires a pin in neighbouring columns), and three passes 1/216 inch apart
// filling the gaps between the pins; on 24 pins: ESC * 39, 180 by 180 dots an inch in one
// pass. Rows are the printer's feed unit, so a code's height is counted in the same unit as
// the label file's line spacing.
struct DotGrid {
    int columnsPerInch;
    int rowsPerInch;
    int pins;           // the pins one byte column fires: 8 of 9, or 24
    int pinStep;        // rows from one pin to the next
    std::uint8_t mode;  // of ESC *
    int bytesPerColumn;

    // The rows one pass of the head covers, as tall as a text line's characters.
    int BandRows() const { return pins * pinStep; }
};

DotGrid GridOf(bool pins9);

// A code drawn on the grid: the columns from the tab stop on (quiet zones included) and
// the rows from the top of its first label line.
struct CodeImage {
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> dots;  // columns * rows, row after row

    bool Dot(int column, int row) const { return dots[static_cast<std::size_t>(row * columns + column)] != 0; }
};

// The rows a code of that many label lines covers: from the top of its first line to the
// bottom of the characters of its last, as that many text lines would.
int RowsOfLines(int lines, int lineSpacing, const DotGrid& grid);
// The label lines a 2D code needs for its rows, at least one.
int LinesForRows(int rows, int lineSpacing, const DotGrid& grid);
// The rows one module of a 2D code is tall, so that it is as near square as the grid allows.
int RowsPerModule(int module, const DotGrid& grid);

// A bar code runs the whole rows; a 2D code is as tall as its modules and sits at the top.
CodeImage DrawCode(const ModuleMatrix& matrix, int module, int rows, bool twoDimensional, const DotGrid& grid);

// The bytes of a code line of a block: one code a label, each after its TAB as a text line
// puts it, printed in passes of the head. Afterwards the paper stands where a text line of
// the code's last label line would leave it (one line spacing further unless it is the
// label's last line), except for `Overshoot` feed units the last passes went further.
std::string CodeLineBytes(const std::vector<CodeImage>& images, int lines, int lineSpacing, const DotGrid& grid, bool lastLine);
// How far the passes of a code end below the top of its last line; the label's last line
// leaves that to the block feed to take back.
int Overshoot(const DotGrid& grid);

}  // namespace yal::label
