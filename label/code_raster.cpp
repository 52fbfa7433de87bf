#include "label/code_raster.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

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

// The pins one pass fires and the row each reaches, and the byte column of a bar.
struct PassPins {
    std::vector<std::pair<int, int>> pins;  // pin, row
    std::string barColumn;
};

PassPins PinsOfPass(int position, int pass, int rows, const std::vector<int>& owners, const DotGrid& grid) {
    PassPins fired{{}, std::string(static_cast<std::size_t>(grid.bytesPerColumn), '\0')};
    for (int pin = 0; pin < grid.pins; ++pin) {
        int row = position + pin * grid.pinStep;
        if (row >= rows || owners[static_cast<std::size_t>(row)] != pass) continue;
        fired.pins.push_back({pin, row});
        fired.barColumn[static_cast<std::size_t>(pin / 8)] |= static_cast<char>(0x80 >> (pin % 8));
    }
    return fired;
}

// The dot columns a bar code's modules fill; how many columns there are up to the last one
// with ink.
int BarColumns(const CodeImage& image, const PassPins& fired, char* columns, const DotGrid& grid) {
    int used = 0;
    for (int module = 0; module < image.matrix.width; ++module) {
        if (!image.matrix.Dark(module, 0)) continue;
        // Byte by byte: a module is a few bytes, less than a call to copy them costs.
        char* first = columns + module * image.module * grid.bytesPerColumn;
        for (int byte = 0; byte < image.module * grid.bytesPerColumn; ++byte) first[byte] = fired.barColumn[static_cast<std::size_t>(byte % grid.bytesPerColumn)];
        used = (module + 1) * image.module;
    }
    return used;
}

int ModuleColumns(const CodeImage& image, const PassPins& fired, char* columns, const DotGrid& grid) {
    int used = 0;
    for (int column = 0; column < image.Columns(); ++column)
        for (const auto& [pin, row] : fired.pins) {
            if (!image.Dot(column, row)) continue;
            char& byte = columns[column * grid.bytesPerColumn + pin / 8];
            byte = static_cast<char>(static_cast<std::uint8_t>(byte) | (0x80 >> (pin % 8)));
            used = column + 1;
        }
    return used;
}

// One image's bit image in one pass, appended to out: ESC *, its count and its columns, up
// to the last column with ink; nothing when the pass fires none of its dots.
void AppendPassImage(std::string& out, const CodeImage& image, const PassPins& fired, const DotGrid& grid) {
    if (fired.pins.empty()) return;
    const std::size_t command = out.size();
    out.append(5, '\0');
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(image.Columns() * grid.bytesPerColumn), '\0');
    char* columns = out.data() + start;
    int used = image.moduleRows == 0 ? BarColumns(image, fired, columns, grid) : ModuleColumns(image, fired, columns, grid);
    if (used == 0) {
        out.resize(command);
        return;
    }
    out.resize(start + static_cast<std::size_t>(used * grid.bytesPerColumn));
    out[command] = '\x1b';
    out[command + 1] = '*';
    out[command + 2] = static_cast<char>(grid.mode);
    out[command + 3] = static_cast<char>(used & 0xFF);
    out[command + 4] = static_cast<char>(used >> 8);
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

CodeImage DrawCode(ModuleMatrix matrix, int module, int rows, bool twoDimensional, const DotGrid& grid) {
    return CodeImage{std::move(matrix), module, twoDimensional ? RowsPerModule(module, grid) : 0, rows};
}

std::string CodeLineBytes(const std::vector<CodeImage>& images, int lines, int lineSpacing, const DotGrid& grid, bool lastLine) {
    const int rows = RowsOfLines(lines, lineSpacing, grid);
    const std::vector<int> positions = PassPositions(rows, grid);
    const std::vector<int> owners = RowOwners(positions, rows, grid);
    std::string bytes;
    std::size_t widest = 0;
    for (const CodeImage& image : images) widest = std::max(widest, static_cast<std::size_t>(image.Columns() * grid.bytesPerColumn) + 6);
    bytes.reserve(positions.size() * (images.size() * widest + 8) + 8);
    int spacing = -1;
    for (std::size_t pass = 0; pass < positions.size(); ++pass) {
        if (pass > 0) {
            int step = positions[pass] - positions[pass - 1];
            if (step != spacing) bytes += std::string("\x1b") + grid.spacingCommand + Byte(step);
            spacing = step;
            bytes += '\n';
        }
        bytes += "\r\t";
        PassPins fired = PinsOfPass(positions[pass], static_cast<int>(pass), rows, owners, grid);
        for (std::size_t label = 0; label < images.size(); ++label) {
            if (label > 0) bytes += '\t';
            AppendPassImage(bytes, images[label], fired, grid);
        }
        bytes += '\r';
    }
    // The label's own line spacing again, and its line feed as after a text line.
    bytes += "\x1b" "3" + Byte(lineSpacing);
    if (!lastLine) bytes += "\n\r";
    return bytes;
}

}  // namespace yal::label
