/*
 * Holds the screen as one row-by-row vector of cells and clips drawing to it. Write, Fill and
 * ScrollUp accept positions outside the grid and bound them before they reach at(), which checks
 * nothing itself. Resizing blanks the whole grid.
 */
#include "platform/terminal/cell_screen.hpp"

#include <algorithm>

namespace yal::platform {

CellScreen::CellScreen(int width, int height) { Resize(width, height); }

void CellScreen::Resize(int width, int height) {
    // At least one column and row, so the cursor limits below cannot fall under 0.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    cells_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Cell{});
    cursorColumn = std::min(cursorColumn, width_ - 1);
    cursorRow = std::min(cursorRow, height_ - 1);
}

bool CellScreen::Contains(int column, int row) const {
    return column >= 0 && row >= 0 && column < width_ && row < height_;
}

void CellScreen::Write(int column, int row, std::string_view cp437, std::uint8_t attribute) {
    for (unsigned char c : cp437) {
        if (Contains(column, row)) at(column, row) = Cell{c, attribute};
        // Dropped characters still take a column: "ABC" from column -2 shows only C, at column 0.
        ++column;
    }
}

void CellScreen::Fill(int left, int top, int right, int bottom, Cell cell) {
    for (int row = std::max(top, 0); row <= std::min(bottom, height_ - 1); ++row)
        for (int column = std::max(left, 0); column <= std::min(right, width_ - 1); ++column)
            at(column, row) = cell;
}

void CellScreen::ScrollUp(int left, int top, int right, int bottom, std::uint8_t attribute) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_ - 1);
    bottom = std::min(bottom, height_ - 1);
    // Top down, so that each row is copied up before it is overwritten.
    for (int row = top; row < bottom; ++row)
        for (int column = left; column <= right; ++column) at(column, row) = at(column, row + 1);
    Fill(left, bottom, right, bottom, Cell{' ', attribute});
}

// The view is into rowText_, so the next call invalidates it.
std::string_view CellScreen::RowText(int row) const {
    rowText_.clear();
    if (row < 0 || row >= height_) return rowText_;
    for (int column = 0; column < width_; ++column)
        rowText_.push_back(static_cast<char>(at(column, row).character));
    return rowText_;
}

}  // namespace yal::platform
