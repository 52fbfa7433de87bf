/*
 * Checks how a painted mask becomes the lines of a font data file. Each test starts from a fresh
 * mask, paints or damages it, joins it to bytes and hands it to ConvertMask with a style, a
 * character code and a print head. A good mask is judged by its data lines; a bad one by the kind
 * and place of its fault, and where data is checked too, it must be empty.
 */
#include "font/mask_conversion.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "common/text_lines.hpp"
#include "font/mask_file.hpp"

namespace yal::font {
namespace {

using Kind = MaskFault::Kind;

// A fresh mask as lines, to paint on: line 2 + row - 1 holds a row, its cells from 11.
class Mask {
public:
    Mask(bool pins24, char style, std::string code = "#127")
        : lines_(SplitTextLines(NewMaskBytes(pins24, style, code))) {}
    // Row and column count from 1. Row 1 is lines_[2], behind header and ruler, and column 1 is
    // character 11, behind the row's tag. Nothing checks the range, so a caller must stay inside
    // the mask. Returning the mask lets calls be chained.
    Mask& Dot(int row, int column, char cell = kPaintedCell) {
        lines_[1 + row][10 + column] = cell;
        return *this;
    }
    // The index counts from 0 over the whole file: 0 is the header, 1 the ruler and index n holds
    // row n - 1. The reference lets a test damage the line in place.
    std::string& Line(int index) { return lines_[index]; }
    std::vector<std::string>& lines() { return lines_; }
    std::string Bytes() const { return JoinTextLines(lines_); }

private:
    std::vector<std::string> lines_;
};

constexpr PrintHead k24{true, true};

std::vector<std::string> DataLines(const ConvertedMask& converted) { return SplitTextLines(converted.data); }

TEST(MaskConversion, AFreshDraftMaskGivesFortyFourLines) {
    ConvertedMask converted = ConvertMask(Mask(true, 'D').Bytes(), 'D', "#127", k24);
    ASSERT_EQ(converted.fault.kind, Kind::None);
    std::vector<std::string> expected = {"#27", "#38", "#0", "#127", "#127", "#0", "#12", "#0"};
    // Fills up with 36 blank column bytes, three for each of the 12 columns.
    expected.resize(44, "#0");
    EXPECT_EQ(DataLines(converted), expected);
    // Checked on the raw bytes, because the split lines no longer show how they were ended.
    EXPECT_EQ(converted.data.substr(0, 10), "#27\r\n#38\r\n");
}

TEST(MaskConversion, LineCountsOfEveryPrinterTypeAndStyle) {
    struct Case { bool pins24; char style; std::size_t lines; const char* width; };
    // The 24-pin counts are 8 + 3 * width: 44 for 12 columns, 98 for 30 and 116 for 36. With 9
    // pins every style has 6 + 11 = 17 lines and none of them gives a width, hence the null
    // pointer.
    for (Case c : {Case{true, 'D', 44, "#12"}, Case{true, 'E', 98, "#30"}, Case{true, 'P', 116, "#36"},
                   Case{false, 'D', 17, nullptr}, Case{false, 'E', 17, nullptr}, Case{false, 'P', 17, nullptr}}) {
        ConvertedMask converted = ConvertMask(Mask(c.pins24, c.style).Bytes(), c.style, "#127", {c.pins24, true});
        ASSERT_EQ(converted.fault.kind, Kind::None) << c.style;
        std::vector<std::string> lines = DataLines(converted);
        EXPECT_EQ(lines.size(), c.lines) << c.pins24 << c.style;
        EXPECT_EQ(lines[5], c.pins24 ? "#0" : "#136");
        if (c.width != nullptr) {
            EXPECT_EQ(lines[6], c.width);
        }
    }
}

TEST(MaskConversion, TopRowIsBitSevenOfEachGroup) {
    // Row 1 and row 24 of column 1: 128 in the first group, 1 in the last. Row 9 and 16
    // of column 3: 128 + 1 in the middle group.
    Mask mask(true, 'E');
    // The cells are painted with three different characters, since a dot is a dot whatever
    // character draws it.
    mask.Dot(1, 1).Dot(24, 1).Dot(9, 3, 'x').Dot(16, 3, '*');
    ConvertedMask converted = ConvertMask(mask.Bytes(), 'E', "#127", k24);
    ASSERT_EQ(converted.fault.kind, Kind::None);
    std::vector<std::string> lines = DataLines(converted);
    // Nine lines after the eight leading ones are columns 1 to 3, each with its top, middle and
    // bottom group. Column 3 therefore begins at index 14, and its middle group, 129, is at index
    // 15.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 8, lines.begin() + 17),
              (std::vector<std::string>{"#128", "#0", "#1", "#0", "#0", "#0", "#0", "#129", "#0"}));
}

TEST(MaskConversion, NinePinsRowEightWithTheLowerPins) {
    Mask mask(false, 'D');
    // Every second column, because dots side by side in one row are a fault of their own.
    for (int column : {1, 3, 5, 7, 9}) mask.Dot(8, column);
    ConvertedMask converted = ConvertMask(mask.Bytes(), 'D', "#127", {false, false});
    ASSERT_EQ(converted.fault.kind, Kind::None);
    std::vector<std::string> lines = DataLines(converted);
    // The same line is #136 for the blank masks converted with the head's second flag set.
    EXPECT_EQ(lines[5], "#8");
    // Row 8 is the lowest bit of a column byte, so the five painted columns give 1 and the other
    // six 0.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end()),
              (std::vector<std::string>{"#1", "#0", "#1", "#0", "#1", "#0", "#1", "#0", "#1", "#0", "#0"}));

    // A dot in the last column fires next to the first column of the next character.
    mask.Dot(8, 11);
    // Row 8 now has dots in columns 1 and 11 while column 10 is blank, so the fault is the one
    // across the edge and not that of neighbours.
    converted = ConvertMask(mask.Bytes(), 'D', "#127", {false, false});
    EXPECT_EQ(converted.fault.kind, Kind::DotsAcrossEdge);
    EXPECT_EQ(converted.fault.row, 8);
    EXPECT_EQ(converted.fault.column, 11);
    EXPECT_TRUE(converted.data.empty());
}

TEST(MaskConversion, FaultsOfTheRowLines) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing; each gets a fresh
        // mask of its own.
        void (*damage)(Mask&);
        Kind kind;
        int row, column, length;
    };
    // The expected row is always set, the column only for adjacent dots, where it names the right
    // one of the pair, and the length only for a wrong width. Line(5) is row 4, so one more cell
    // makes 30 + 1 = 31. A line cut to 9 characters ends before its first cell and has length 0.
    // Keeping 12 lines leaves header, ruler and rows 1 to 10, so row 11 is the first one missing.
    const Case cases[] = {
        {"neighbours drawn with different characters", [](Mask& m) { m.Dot(5, 3, 'x').Dot(5, 4, 'o'); },
         Kind::AdjacentDots, 5, 4, 0},
        {"the first fault counts", [](Mask& m) { m.Dot(7, 1).Dot(7, 2).Dot(9, 5).Dot(9, 6); },
         Kind::AdjacentDots, 7, 2, 0},
        {"31 cells in an elite mask", [](Mask& m) { m.Line(5) += "+"; }, Kind::WrongWidth, 4, 0, 31},
        {"a damaged tag", [](Mask& m) { m.Line(4)[6] = ';'; }, Kind::MissingColon, 3, 0, 0},
        {"a line cut before the colon", [](Mask& m) { m.Line(4) = "   "; }, Kind::MissingColon, 3, 0, 0},
        {"a line cut after the colon", [](Mask& m) { m.Line(4).resize(9); }, Kind::WrongWidth, 3, 0, 0},
        {"missing rows read as empty lines", [](Mask& m) { m.lines().resize(12); }, Kind::MissingColon, 11, 0, 0},
        {"a tab counts as a cell", [](Mask& m) { m.Line(2)[11] = '\t'; m.Line(2)[12] = '\t'; },
         Kind::AdjacentDots, 1, 2, 0},
    };
    for (const Case& c : cases) {
        Mask mask(true, 'E');
        c.damage(mask);
        ConvertedMask converted = ConvertMask(mask.Bytes(), 'E', "#127", k24);
        EXPECT_EQ(converted.fault.kind, c.kind) << c.what;
        EXPECT_EQ(converted.fault.row, c.row) << c.what;
        EXPECT_EQ(converted.fault.column, c.column) << c.what;
        EXPECT_EQ(converted.fault.length, c.length) << c.what;
    }
}

TEST(MaskConversion, TheHeaderMustBeOfThisPrinterTypeStyleAndCharacter) {
    struct Case {
        const char* what;
        std::string mask;
        char style;
        std::string code;
        PrintHead head;
        Kind kind;
    };
    std::string elite = Mask(true, 'E').Bytes();
    Mask badStyle(true, 'E');
    // The header's fixed part, up to and including "CHAR:", is 18 characters long, so index 18 is
    // the style letter.
    badStyle.Line(0)[18] = 'X';
    // The code is compared as text: $7F and #127 are the same number, yet the mask is refused. A
    // wrong printer type or code counts as not being a mask at all; only the style has its own
    // kind of fault.
    const Case cases[] = {
        {"a 24-pin mask for a 9-pin printer", elite, 'E', "#127", {false, true}, Kind::NotAMask},
        {"a 9-pin mask for a 24-pin printer", Mask(false, 'E').Bytes(), 'E', "#127", k24, Kind::NotAMask},
        {"an empty file", "", 'E', "#127", k24, Kind::NotAMask},
        {"a style letter the header does not know", badStyle.Bytes(), 'E', "#127", k24, Kind::WrongStyle},
        {"a style letter asked for that no mask has", elite, 'X', "#127", k24, Kind::WrongStyle},
        {"a header without its style", "MATRIXEL_24N,CHAR:\r\n", 'E', "#127", k24, Kind::WrongStyle},
        {"a mask copied for another character", elite, 'E', "#128", k24, Kind::NotAMask},
        {"the code in another notation", elite, 'E', "$7F", k24, Kind::NotAMask},
    };
    for (const Case& c : cases) {
        ConvertedMask converted = ConvertMask(c.mask, c.style, c.code, c.head);
        EXPECT_EQ(converted.fault.kind, c.kind) << c.what;
        EXPECT_TRUE(converted.data.empty()) << c.what;
    }
}

TEST(MaskConversion, TheCodeLinesAreTheMasksNotation) {
    ConvertedMask converted = ConvertMask(Mask(false, 'P', "'A").Bytes(), 'P', "'A", {false, true});
    ASSERT_EQ(converted.fault.kind, Kind::None);
    std::vector<std::string> lines = DataLines(converted);
    EXPECT_EQ(lines[3], "'A");
    EXPECT_EQ(lines[4], "'A");
    // A blank in the cells is a dot, as everything but "+" is; what follows the rows is
    // never read.
    Mask mask(false, 'P', "'A");
    mask.Dot(1, 2, ' ');
    mask.lines().back() = "beliebig";
    converted = ConvertMask(mask.Bytes(), 'P', "'A", {false, true});
    ASSERT_EQ(converted.fault.kind, Kind::None);
    EXPECT_EQ(DataLines(converted)[7], "#128");
}

}  // namespace
}  // namespace yal::font
