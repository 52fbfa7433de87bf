/*
 * Pins the arithmetic behind the ASCII table without opening a window. A code's place follows from
 * a grid of 32 columns and 8 rows: code = 32 * row + column. The tests cover moving a cell by key
 * codes, converting and clamping cells, and the report text character by character.
 */
#include <gtest/gtest.h>

#include "platform/terminal/input_event.hpp"
#include "workbench/tools/ascii_codes.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;

// Arrows go one cell and stop at the edges; a key that carries a character jumps to the cell of
// its low byte. So 0x1E61 gives 0x61 = 97 = 3 * 32 + 1, which is column 1, row 3.
TEST(AsciiTable, KeysMoveTheCursorWithoutWrapping) {
    struct Case {
        AsciiCell at;
        std::uint16_t keyCode;
        AsciiCell after;
    };
    const Case cases[] = {
        {{5, 5}, key::Home, {0, 0}},
        {{5, 5}, key::End, {31, 7}},
        {{31, 2}, key::Right, {31, 2}},  // the right edge
        {{0, 2}, key::Left, {0, 2}},
        {{3, 0}, key::Up, {3, 0}},
        {{3, 7}, key::Down, {3, 7}},
        {{3, 3}, key::Up, {3, 2}},
        {{3, 3}, key::Right, {4, 3}},
        {{0, 0}, 0x1E61, {1, 3}},       // "a" is 97
        {{9, 4}, key::F(1), {0, 0}},    // a function key has the character code 0
        {{0, 0}, 0x00FF, {31, 7}},
        {{0, 0}, key::Enter, {13, 0}},
        {{0, 0}, 0x0081, {1, 4}},       // ü
    };
    for (const Case& c : cases) EXPECT_EQ(CellAfterKey(c.at, c.keyCode), c.after) << std::hex << c.keyCode;
}

TEST(AsciiTable, CellsCodesAndClamping) {
    EXPECT_EQ(CodeAt({1, 3}), 97);
    EXPECT_EQ(CodeAt({31, 7}), 255);
    EXPECT_EQ(CellOf(65), (AsciiCell{1, 2}));
    EXPECT_EQ(ClampedCell(-4, 12), (AsciiCell{0, 7}));
    EXPECT_EQ(ClampedCell(40, -1), (AsciiCell{31, 0}));
}

TEST(AsciiTable, TheReportLine) {
    EXPECT_EQ(AsciiReportText('a'), " Zeich.: a Dezimal: 097 Hex: 61 ");
    EXPECT_EQ(AsciiReportText('A'), " Zeich.: A Dezimal: 065 Hex: 41 ");
    // The NUL is appended as a char because a literal converted to std::string would end at it.
    EXPECT_EQ(AsciiReportText(0), std::string(" Zeich.: ") + '\0' + " Dezimal: 000 Hex: 00 ");
    EXPECT_EQ(AsciiReportText(13), " Zeich.: \r Dezimal: 013 Hex: 0d ");
    EXPECT_EQ(AsciiReportText(255), " Zeich.: \xFF Dezimal: 255 Hex: ff ");
    EXPECT_EQ(AsciiReportText('%'), " Zeich.: % Dezimal: 037 Hex: 25 ");
}

}  // namespace
}  // namespace yal::workbench
