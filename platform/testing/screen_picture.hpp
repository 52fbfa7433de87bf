#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/terminal/cell_screen.hpp"

namespace yal::testing {

// A rectangle of the screen: its top left cell and its size in cells.
struct ScreenArea {
    int column = 0;
    int row = 0;
    int width = 0;
    int height = 0;
};

// The characters of one row of an area, in UTF-8; cells beyond the screen are left out.
inline std::string PictureRow(const platform::CellScreen& screen, ScreenArea area, int row) {
    std::string text;
    for (int column = area.column; column < area.column + area.width; ++column)
        if (screen.Contains(column, row)) AppendUtf8(text, Cp437Glyph(screen.at(column, row).character));
    return text;
}

// The lines of a picture as written in a test: a raw string literal whose first line end
// comes right after its opening quote, every line ended by LF.
inline std::vector<std::string> PictureLines(std::string_view picture) {
    if (picture.starts_with('\n')) picture.remove_prefix(1);
    std::vector<std::string> lines;
    while (!picture.empty()) {
        std::size_t end = std::min(picture.find('\n'), picture.size());
        lines.emplace_back(picture.substr(0, end));
        picture.remove_prefix(std::min(end + 1, picture.size()));
    }
    return lines;
}

// Whether an area of the screen shows the picture, every cell of it. A whole picture
// shows a layout at a glance and a shift by one column anywhere in it; on a difference
// the message lists the area row by row, each row that differs as expected and as shown,
// between bars so that blanks at the ends can be seen.
inline ::testing::AssertionResult ShowsPicture(const platform::CellScreen& screen, ScreenArea area,
                                               std::string_view picture) {
    const std::vector<std::string> expected = PictureLines(picture);
    std::string listing;
    bool alike = static_cast<int>(expected.size()) == area.height;
    for (int i = 0; i < std::max(area.height, static_cast<int>(expected.size())); ++i) {
        std::string shown = i < area.height ? PictureRow(screen, area, area.row + i) : "(beyond the area)";
        std::string wanted = i < static_cast<int>(expected.size()) ? expected[static_cast<std::size_t>(i)] : "(none)";
        std::string row = std::to_string(area.row + i);
        if (shown == wanted) {
            listing += "          row " + row + " |" + shown + "|\n";
            continue;
        }
        alike = false;
        listing += "expected  row " + row + " |" + wanted + "|\n";
        listing += "shown     row " + row + " |" + shown + "|\n";
    }
    if (alike) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the " << area.width << " x " << area.height << " cells from column "
                                         << area.column << ", row " << area.row << " differ from the picture:\n"
                                         << listing;
}

}  // namespace yal::testing
