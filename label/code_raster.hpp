#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "label/code_line.hpp"
#include "label/code_symbol.hpp"

namespace yal::label {

// The dot grid codes are printed on: a density in which the head fires a pin in
// neighbouring columns, and passes of the head a fraction of the pin pitch apart that fill
// the gaps between its pins, so that the modules come out solid even from a worn ribbon.
// On 9 pins: ESC * 1, 120 dots an inch across, three passes 1/216 inch apart; on 24 pins:
// ESC * 39, 180 dots an inch across, two passes 1/360 inch apart. The passes are spaced by
// line spacing (ESC 3, ESC +) and line feeds; the label's own spacing is set again after the
// code.
struct DotGrid {
    int columnsPerInch;
    int rowsPerInch;
    int pins;                 // the pins one byte column fires: 8 of 9, or 24
    int pinStep;              // rows from one pin to the next: the passes a band takes
    std::uint8_t mode;        // of ESC *
    int bytesPerColumn;
    int rowsPerFeedUnit;      // rows in the unit of the label file's line spacing
    char spacingCommand;      // ESC 3 (n/216) or ESC + (n/360)

    // The rows from the first pin to the last, both included.
    int HeadRows() const { return (pins - 1) * pinStep + 1; }
};

DotGrid GridOf(bool pins9);

// A code drawn on the grid: the columns from the tab stop on (quiet zones included) and
// the rows from the top of its first label line. A bar runs all rows; a 2D module is
// moduleRows rows tall, and the rows below its last module are blank.
struct CodeImage {
    ModuleMatrix matrix;
    int module = 1;
    int moduleRows = 0;  // 0 for a bar code
    int rows = 0;

    int Columns() const { return matrix.width * module; }
    bool Dot(int column, int row) const {
        if (moduleRows == 0) return row < rows && matrix.Dark(column / module, 0);
        int moduleRow = row / moduleRows;
        return moduleRow < matrix.height && matrix.Dark(column / module, moduleRow);
    }
};

// The rows a code of that many label lines covers: from the top of its first line to the
// head's last pin on its last, about as far down as that many text lines reach.
int RowsOfLines(int lines, int lineSpacing, const DotGrid& grid);
// The label lines a 2D code needs for its rows, at least kMinCodeLines.
int LinesForRows(int rows, int lineSpacing, const DotGrid& grid);
// Whether the label's line spacing leaves room for the passes of the code's last band.
bool SpacingFitsPasses(int lineSpacing, const DotGrid& grid);
// The rows one module of a 2D code is tall, so that it is as near square as the grid allows.
int RowsPerModule(int module, const DotGrid& grid);

// A bar code runs the whole rows; a 2D code is as tall as its modules and sits at the top.
CodeImage DrawCode(ModuleMatrix matrix, int module, int rows, bool twoDimensional, const DotGrid& grid);

// The bytes of a code line of a block: one code a label, each after its TAB as a text line
// puts it, printed in passes of the head. The last pass prints where the code's last label
// line starts, so afterwards the paper stands, and moves on, as after that many text lines.
std::string CodeLineBytes(const std::vector<CodeImage>& images, int lines, int lineSpacing, const DotGrid& grid, bool lastLine);

}  // namespace yal::label
