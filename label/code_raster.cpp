#include "label/code_raster.hpp"

#include <algorithm>
#include <cmath>

namespace yal::label {
namespace {

std::string Byte(int value) { return std::string(1, static_cast<char>(value & 0xFF)); }

// Where the head stands for each pass, from the code's top. The last band's passes end where
// the last line starts; the bands above it follow on from the top, one pass a row of the
// pin step, and stop short of the last band.
std::vector<int> PassPositions(int rows, const DotGrid& grid) {
    const int lastStart = rows - grid.HeadRows() - (grid.pinStep - 1);
    const int band = grid.pins * grid.pinStep;
    std::vector<int> positions;
    for (int top = 0; top < lastStart; top += band)
        for (int i = 0; i < grid.pinStep && top + i < lastStart; ++i) positions.push_back(top + i);
    for (int i = 0; i < grid.pinStep; ++i) positions.push_back(lastStart + i);
    return positions;
}

// Which pass prints each row: the first one whose pins reach it.
std::vector<int> RowOwners(const std::vector<int>& positions, int rows, const DotGrid& grid) {
    std::vector<int> owners(static_cast<std::size_t>(rows), -1);
    for (std::size_t pass = 0; pass < positions.size(); ++pass)
        for (int pin = 0; pin < grid.pins; ++pin) {
            int row = positions[pass] + pin * grid.pinStep;
            if (row < rows && owners[static_cast<std::size_t>(row)] < 0) owners[static_cast<std::size_t>(row)] = static_cast<int>(pass);
        }
    return owners;
}

// The dot columns of one image in one pass, without the blank columns at its right.
std::string PassColumns(const CodeImage& image, int position, int pass, const std::vector<int>& owners, const DotGrid& grid) {
    std::string columns(static_cast<std::size_t>(image.columns * grid.bytesPerColumn), '\0');
    int used = 0;
    for (int column = 0; column < image.columns; ++column) {
        for (int pin = 0; pin < grid.pins; ++pin) {
            int row = position + pin * grid.pinStep;
            if (row >= image.rows || owners[static_cast<std::size_t>(row)] != pass || !image.Dot(column, row)) continue;
            std::size_t at = static_cast<std::size_t>(column * grid.bytesPerColumn + pin / 8);
            columns[at] = static_cast<char>(static_cast<std::uint8_t>(columns[at]) | (0x80 >> (pin % 8)));
            used = column + 1;
        }
    }
    columns.resize(static_cast<std::size_t>(used * grid.bytesPerColumn));
    return columns;
}

std::string BitImage(const std::string& columns, const DotGrid& grid) {
    int count = static_cast<int>(columns.size()) / grid.bytesPerColumn;
    return "\x1b*" + Byte(grid.mode) + Byte(count) + Byte(count >> 8) + columns;
}

}  // namespace

DotGrid GridOf(bool pins9) {
    if (pins9) return DotGrid{120, 216, 8, 3, 1, 1, 1, '3'};
    return DotGrid{180, 360, 24, 2, 39, 3, 2, '+'};
}

int RowsOfLines(int lines, int lineSpacing, const DotGrid& grid) {
    return (lines - 1) * lineSpacing * grid.rowsPerFeedUnit + grid.HeadRows();
}

int LinesForRows(int rows, int lineSpacing, const DotGrid& grid) {
    int lines = kMinCodeLines;
    while (RowsOfLines(lines, lineSpacing, grid) < rows && lineSpacing > 0) ++lines;
    return lines;
}

bool SpacingFitsPasses(int lineSpacing, const DotGrid& grid) { return lineSpacing * grid.rowsPerFeedUnit >= grid.pinStep - 1 && lineSpacing > 0; }

int RowsPerModule(int module, const DotGrid& grid) {
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(module) * grid.rowsPerInch / grid.columnsPerInch)));
}

CodeImage DrawCode(const ModuleMatrix& matrix, int module, int rows, bool twoDimensional, const DotGrid& grid) {
    CodeImage image;
    image.columns = matrix.width * module;
    image.rows = rows;
    image.dots.assign(static_cast<std::size_t>(image.columns * image.rows), 0);
    const int moduleRows = twoDimensional ? RowsPerModule(module, grid) : rows;
    const int drawnRows = std::min(rows, twoDimensional ? matrix.height * moduleRows : rows);
    for (int row = 0; row < drawnRows; ++row)
        for (int column = 0; column < image.columns; ++column)
            image.dots[static_cast<std::size_t>(row * image.columns + column)] =
                matrix.Dark(column / module, twoDimensional ? row / moduleRows : 0);
    return image;
}

std::string CodeLineBytes(const std::vector<CodeImage>& images, int lines, int lineSpacing, const DotGrid& grid, bool lastLine) {
    const int rows = RowsOfLines(lines, lineSpacing, grid);
    const std::vector<int> positions = PassPositions(rows, grid);
    const std::vector<int> owners = RowOwners(positions, rows, grid);
    std::string bytes;
    int spacing = -1;
    for (std::size_t pass = 0; pass < positions.size(); ++pass) {
        if (pass > 0) {
            int step = positions[pass] - positions[pass - 1];
            if (step != spacing) bytes += std::string("\x1b") + grid.spacingCommand + Byte(step);
            spacing = step;
            bytes += '\n';
        }
        bytes += "\r\t";
        for (std::size_t label = 0; label < images.size(); ++label) {
            if (label > 0) bytes += '\t';
            std::string columns = PassColumns(images[label], positions[pass], static_cast<int>(pass), owners, grid);
            if (!columns.empty()) bytes += BitImage(columns, grid);
        }
        bytes += '\r';
    }
    // The label's own line spacing again, and its line feed as after a text line.
    bytes += "\x1b" "3" + Byte(lineSpacing);
    if (!lastLine) bytes += "\n\r";
    return bytes;
}

}  // namespace yal::label
