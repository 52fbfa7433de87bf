/*
 * Pins down the layout of a fresh mask, which the conversion and the users' editors rely on. One
 * test goes through the printer types and styles for line counts and widths, one compares literal
 * bytes, and the last covers the file names and column counts.
 */
#include "font/mask_file.hpp"

#include <gtest/gtest.h>

#include "common/text_lines.hpp"

namespace yal::font {
namespace {

// The expected shape of one fresh mask; cells is the number of "+" in each row, without the tag
// before them.
struct NewMaskCase {
    bool pins24;
    char style;
    std::size_t lines;
    std::size_t cells;
    const char* header;
};

TEST(NewMask, LinesAndWidthsByPrinterTypeAndStyle) {
    // A 24-pin mask has 27 lines: header, ruler, 24 rows, the end line. A 9-pin mask has
    // 11: 8 rows of 11 cells whatever the style.
    const NewMaskCase cases[] = {
        {true, 'D', 27, 12, "MATRIXEL_24N,CHAR:D#127"},
        {true, 'E', 27, 30, "MATRIXEL_24N,CHAR:E#127"},
        {true, 'P', 27, 36, "MATRIXEL_24N,CHAR:P#127"},
        {false, 'D', 11, 11, "MATRIXEL_09N,CHAR:D#127"},
        {false, 'E', 11, 11, "MATRIXEL_09N,CHAR:E#127"},
        {false, 'P', 11, 11, "MATRIXEL_09N,CHAR:P#127"},
    };
    for (const NewMaskCase& c : cases) {
        std::string bytes = NewMaskBytes(c.pins24, c.style, "#127");
        std::vector<std::string> lines = SplitTextLines(bytes);
        ASSERT_EQ(lines.size(), c.lines) << c.header;
        EXPECT_EQ(lines.front(), c.header);
        EXPECT_EQ(lines.back(), "EDITENDE");
        // Starts behind header and ruler and stops before the end line.
        for (std::size_t row = 2; row + 1 < lines.size(); ++row) {
            // The tag, such as " Zeile:  1 ", takes 11 characters, so a draft row is 11 + 12 = 23
            // long.
            EXPECT_EQ(lines[row].size(), 11 + c.cells) << c.header << " line " << row;
            EXPECT_EQ(lines[row].substr(11), std::string(c.cells, '+'));
        }
        // The first LF must stand right behind a CR. Without any CR LF the right side wraps from
        // npos to 0, which cannot match, as the header comes first.
        EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1) << "CR LF line ends";
    }
}

TEST(NewMask, ExactBytesOfADraftMasksStart) {
    std::string bytes = NewMaskBytes(true, 'D', "'A");
    // With 24 pins the ruler has 42 digits even over 12 cells; with 9 pins it has just the 11 of
    // the cells. Only row 1 carries the word, but the colon stays in the same column in all rows.
    const std::string start =
        "MATRIXEL_24N,CHAR:D'A\r\n"
        "Spalte___: 123456789012345678901234567890123456789012\r\n"
        " Zeile:  1 ++++++++++++\r\n"
        "      :  2 ++++++++++++\r\n";
    EXPECT_EQ(bytes.substr(0, start.size()), start);
    EXPECT_NE(bytes.find("      : 24 ++++++++++++\r\nEDITENDE\r\n"), std::string::npos);
    std::string nine = NewMaskBytes(false, 'P', "$41");
    EXPECT_EQ(nine,
              "MATRIXEL_09N,CHAR:P$41\r\n"
              "Spalte___: 12345678901\r\n"
              " Zeile:  1 +++++++++++\r\n"
              "      :  2 +++++++++++\r\n"
              "      :  3 +++++++++++\r\n"
              "      :  4 +++++++++++\r\n"
              "      :  5 +++++++++++\r\n"
              "      :  6 +++++++++++\r\n"
              "      :  7 +++++++++++\r\n"
              "      :  8 +++++++++++\r\n"
              "EDITENDE\r\n");
}

TEST(MaskNames, TheCodeAsTyped) {
    EXPECT_EQ(MaskFileName("E#127"), "FNTE#127.FNT");
    EXPECT_EQ(DataFileName("P$7F"), "FNTP$7F.DAT");
    // With 24 pins an unknown style has no columns; with 9 pins the style plays no part.
    EXPECT_EQ(ColumnCount(true, 'X'), 0);
    EXPECT_EQ(ColumnCount(false, 'X'), 11);
}

}  // namespace
}  // namespace yal::font
