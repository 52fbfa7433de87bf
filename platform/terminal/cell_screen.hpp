#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace yal::platform {

// One character cell of the text screen: a code page 437 character and its colour
// attribute (background in the high nibble, foreground in the low one, as on a CGA).
struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t attribute = 0x07;
    friend bool operator==(const Cell&, const Cell&) = default;
};

enum class CursorShape { Hidden, Underline, Block };

// The text screen memory: what DOS programs wrote to B800h. Rows and columns are 0-based
// here; the 1-based screen coordinates of the programs are converted by their callers.
class CellScreen {
public:
    CellScreen(int width = 80, int height = 25);

    int width() const { return width_; }
    int height() const { return height_; }
    void Resize(int width, int height);

    Cell& at(int column, int row) { return cells_[index(column, row)]; }
    const Cell& at(int column, int row) const { return cells_[index(column, row)]; }
    bool Contains(int column, int row) const;

    // Writes the characters from (column, row) on; characters outside the screen are dropped.
    void Write(int column, int row, std::string_view cp437, std::uint8_t attribute);
    void Fill(int left, int top, int right, int bottom, Cell cell);
    // Moves the rows top+1..bottom of the columns left..right up by one and blanks the last.
    void ScrollUp(int left, int top, int right, int bottom, std::uint8_t attribute);

    // The characters of one row (CP437), for tests and plain output.
    std::string_view RowText(int row) const;

    int cursorColumn = 0;
    int cursorRow = 0;
    CursorShape cursorShape = CursorShape::Underline;
    int videoMode = 3;  // the BIOS video mode byte: 3 colour text, 7 monochrome

private:
    std::size_t index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(column);
    }

    int width_;
    int height_;
    std::vector<Cell> cells_;
    mutable std::string rowText_;
};

}  // namespace yal::platform
