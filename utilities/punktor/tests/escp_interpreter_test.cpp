/*
 * Feeds short printer streams to InterpretEscp and checks the pages, characters, images, downloads
 * and report counters that come back. The head's position is not in the result, so many streams
 * print an X, and WhereIsX finds where it landed. Most tests are tables whose loop runs each
 * stream and names the failing case through its what text. The counters are checked beside the
 * positions, so that a byte read as the wrong command shows even where the print looks right.
 */
#include <gtest/gtest.h>

#include <string>

#include "utilities/punktor/escp_interpreter.hpp"

namespace yal::punktor {
namespace {

using namespace std::string_literals;

// Sets nothing but the pins. Tests that need another paper width or a page limit fill in
// PrinterSettings themselves.
PrintedPaper Read(const std::string& stream, PinCount pins = PinCount::Nine) {
    PrinterSettings settings;
    settings.pins = pins;
    return InterpretEscp(stream, settings);
}

// Where the character X landed: page, x, y.
struct Landing {
    // Counted from 0: {1, 0, 0} is the top left corner of the second page.
    std::size_t page;
    PaperLength x, y;
    bool operator==(const Landing&) const = default;
};

// Returns the first X in page order, then in the order the characters are stored, so a stream
// should print X only at the place to be measured. Without an X the result is empty, which equals
// no Landing and fails the comparison.
std::optional<Landing> WhereIsX(const PrintedPaper& paper) {
    for (std::size_t page = 0; page < paper.pages.size(); ++page)
        for (const PrintedCharacter& character : paper.pages[page].characters)
            if (character.code == 'X') return Landing{page, character.x, character.y};
    return std::nullopt;
}

// Lets a failed EXPECT_EQ show the position in words. It has to stay in the namespace of Landing,
// where the test library's printer looks it up.
std::ostream& operator<<(std::ostream& out, const Landing& landing) {
    return out << "page " << landing.page << " x " << landing.x << " y " << landing.y;
}

// Expected positions are written as count * kInch / denominator, the way the commands state them:
// 8 * kInch / 20 is column 8 at 20 characters per inch.
constexpr PaperLength kInch = kUnitsPerInch;

TEST(EscpInterpreter, TheHeadGoesWhereFeedsTabsAndMarginsSendIt) {
    // The 0x12 after the list turns condensed print off again before a tab is used. The cases
    // therefore also show that a stop keeps the place it got from the pitch in force when it was
    // set: 8/20 inch, not 8/12.
    const std::string labelTabs = "\x1bM\x0f\x1b" "D\x08\x2c\x00\x00\x12"s;  // 20 cpi, stops 8 and 44
    // Some sums behind the table: 80 characters at 10 per inch fill the 8-inch line, so the 81st
    // wraps down by the default spacing of 1/6 inch. Two feeds of 250/216 inch are 5000 units at
    // 10 units a step; two one-inch pages are taken off, which leaves X on page 2.
    struct Case {
        const char* what;
        std::string stream;
        PinCount pins;
        // ESC ( U gives the unit in 1/3600 inch. With 0x0a it is 1/360 inch, so a relative feed of
        // 0x24 = 36 units is 1/10 inch, and ESC $ with 0x68 0x01 = 360 units is one inch.
        Landing landing;
    } cases[] = {
        {"nothing before", "X", PinCount::Nine, {0, 0, 0}},
        {"first label tab stop", labelTabs + "\r\tX", PinCount::Nine, {0, 8 * kInch / 20, 0}},
        {"second label tab stop", labelTabs + "\r\tA\tX", PinCount::Nine, {0, 44 * kInch / 20, 0}},
        {"default stops every 8 pica columns", "\tX", PinCount::Nine, {0, 8 * kInch / 10, 0}},
        {"a stop not beyond the one before ends the list", "\x1b" "D\x0a\x05\tX"s, PinCount::Nine, {0, kInch, 0}},
        {"line spacing 36/216", "\x1b" "3\x24\nX", PinCount::Nine, {0, 0, kInch / 6}},
        {"line spacing 30/180", "\x1b" "3\x1e\nX", PinCount::TwentyFour, {0, 0, kInch / 6}},
        {"feed 255/216", "\x1bJ\xffX", PinCount::Nine, {0, 0, 255 * kInch / 216}},
        {"feed 255/180", "\x1bJ\xffX", PinCount::TwentyFour, {0, 0, 255 * kInch / 180}},
        {"ESC J keeps the column", "AB\x1bJ\x10X", PinCount::Nine, {0, 2 * kInch / 10, 16 * kInch / 216}},
        {"spacing n/72 on 9 pins", "\x1b" "A\x0c\nX", PinCount::Nine, {0, 0, kInch / 6}},
        {"spacing n/60 on 24 pins", "\x1b" "A\x0c\nX", PinCount::TwentyFour, {0, 0, kInch / 5}},
        {"1/8 inch", "\x1b" "0\nX", PinCount::Nine, {0, 0, kInch / 8}},
        {"big feed CR LF", "A\r\n\r\nX", PinCount::Nine, {0, 0, kInch / 3}},
        {"form feed", "A\x0cX", PinCount::Nine, {1, 0, 0}},
        {"one-inch pages crossed by feeds", "\x1b" "C\x00\x01\x1bJ\xfa\x1bJ\xfaX"s, PinCount::Nine, {2, 0, 500 * 10 - 2 * kInch}},
        {"page length set below the top starts a page at the head", "\x1bJ\x10" "A\x1b" "C\x00\x01X"s, PinCount::Nine,
         {1, kInch / 10, 0}},
        {"page length in lines", "\x1b" "C\x02\x0c\x0cX", PinCount::Nine, {2, 0, 0}},
        {"left margin in pica columns", "\x1bl\x0a\rX", PinCount::Nine, {0, kInch, 0}},
        {"backspace", "AB\bX", PinCount::Nine, {0, kInch / 10, 0}},
        {"absolute position in 1/60", "\x1b$\x3c\x00X"s, PinCount::Nine, {0, kInch, 0}},
        {"double width", "\x1bW\x01" "AX", PinCount::Nine, {0, kInch / 5, 0}},
        {"SO ends with the line", "\x0e" "A\nAX", PinCount::Nine, {0, kInch / 10, kInch / 6}},
        {"15 cpi", "\x1bgAX", PinCount::Nine, {0, kInch / 15, 0}},
        {"condensed pica", "\x0f" "AX", PinCount::Nine, {0, 7 * kInch / 120, 0}},
        {"condensed elite", "\x1bM\x0f" "AX", PinCount::Nine, {0, kInch / 20, 0}},
        {"ESC @ back to pica", "\x1bM\x1b@AX", PinCount::Nine, {0, kInch / 10, 0}},
        {"right margin wraps", std::string(80, 'A') + "X", PinCount::Nine, {0, 0, kInch / 6}},
        {"ESC Q narrows the line", "\x1bQ\x05" "AAAAAX", PinCount::Nine, {0, 0, kInch / 6}},
        {"proportional i", "\x1bp\x01iiX", PinCount::Nine, {0, 14 * kInch / 180, 0}},
        {"proportional M", "\x1bp\x01MX", PinCount::Nine, {0, 27 * kInch / 180, 0}},
        {"proportional through ESC !", "\x1b!\x02iX", PinCount::Nine, {0, 7 * kInch / 180, 0}},
        {"proportional double width", "\x1bp\x01\x1bW\x01iX", PinCount::Nine, {0, 14 * kInch / 180, 0}},
        {"ESC/P2 unit and relative feed", "\x1b(U\x01\x00\x0a\x1b(v\x02\x00\x24\x00X"s, PinCount::TwentyFour, {0, 0, kInch / 10}},
        {"ESC/P2 absolute vertical position", "\x1b(U\x01\x00\x14\x1b(V\x02\x00\xb4\x00X"s, PinCount::TwentyFour, {0, 0, kInch}},
        {"ESC $ in the unit of ESC ( U", "\x1b(U\x01\x00\x0a\x1b$\x68\x01X"s, PinCount::TwentyFour, {0, kInch, 0}},
        {"ESC/P2 form length", "\x1b(U\x01\x00\x0a\x1b(C\x02\x00\x68\x01\x0cX"s, PinCount::TwentyFour, {1, 0, 0}},
        {"proportional ends", "\x1bp\x01\x1bp\x00iX"s, PinCount::Nine, {0, kInch / 10, 0}},
    };
    for (const Case& c : cases) {
        PrintedPaper paper = Read(c.stream, c.pins);
        EXPECT_EQ(WhereIsX(paper), c.landing) << c.what;
        // A position can come out right by chance after a misread parameter; the clean report
        // rules out bytes left over as unknown or cut.
        EXPECT_TRUE(paper.report.Clean()) << c.what;
    }
}

TEST(EscpInterpreter, DownloadedCharactersKeepTheirColumns) {
    // 9 pins: attribute byte, 11 columns; bit 7 of the attribute chooses the upper pins.
    std::string nine = "\x1b:\x00\x00\x00\x1b&\x00" "AB"s + "\x88\x80\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00"s +
                       "\x08\x80\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00"s + "\x1b%\x01" "ABC"s;
    PrintedPaper paper = Read(nine);
    ASSERT_EQ(paper.downloads.size(), 2u);
    // A stored column has its top pin in bit 23 whatever the head. A 9-pin byte for the upper pins
    // is shifted left by 16, so 0x80 becomes bit 23 and 0x01 bit 16; for the lower pins the shift
    // is 15, hence bits 22 and 15 for the second character.
    EXPECT_EQ(paper.downloads[0].columns[0], 1u << 23);  // top pin
    EXPECT_EQ(paper.downloads[0].columns[2], 1u << 16);  // 8th pin
    EXPECT_EQ(paper.downloads[1].columns[0], 1u << 22);  // one pin lower
    EXPECT_EQ(paper.downloads[1].columns[2], 1u << 15);  // the 9th pin
    const auto& printed = paper.pages[0].characters;
    ASSERT_EQ(printed.size(), 3u);
    // download is an index into paper.downloads, in the order the characters were defined.
    EXPECT_EQ(printed[0].download, 0);
    EXPECT_EQ(printed[1].download, 1);
    EXPECT_EQ(printed[2].download, kBuiltInCharacter);  // copied from the built-in set
    EXPECT_EQ(printed[2].x, 2 * kInch / 10);

    // 24 pins: left space, width, right space, three bytes per column; letter quality
    // columns are 1/360 inch.
    std::string columns(90, '\0');
    // Each column takes three bytes, top pins first. Bytes 0 and 2 are thus the top and the bottom
    // pin of the first column, read together as 0x800001.
    columns[0] = '\x80';
    columns[2] = '\x01';
    std::string twentyFour = "\x1bx\x01\x1bM\x1b&\x00\x7f\x7f\x00\x1e\x00"s + columns + "\x1b%\x01\x7fX"s;
    paper = Read(twentyFour, PinCount::TwentyFour);
    ASSERT_EQ(paper.downloads.size(), 1u);
    EXPECT_EQ(paper.downloads[0].totalColumns, 30);
    EXPECT_EQ(paper.downloads[0].columns[0], 0x800001u);
    ASSERT_EQ(paper.pages[0].characters.size(), 1u);  // X: nothing copied, nothing printed
    // 30 columns of 1/360 inch make 1/12 inch, the same as a cell in the 12 cpi pitch that ESC M
    // chose.
    EXPECT_EQ(paper.pages[0].characters[0].width, kInch / 12);
    EXPECT_TRUE(paper.report.Clean());
}

TEST(EscpInterpreter, BitImagesKeepTheirDotsAndMoveTheHead) {
    struct Case {
        const char* what;
        std::string stream;
        PinCount pins;
        // In order: x, y, column width, dot pitch, bytes per column, dots per column, data. The
        // loop compares all of these but y.
        PrintedImage image;
        // Where the image began plus its columns times their width: after AB that is 2/10 inch,
        // and one column at 180 per inch adds 1/180.
        PaperLength xAfter;
    } cases[] = {
        {"8 dots at 60 per inch, 9 pins", "\x1bK\x02\x00\x80\x01X"s, PinCount::Nine,
         {0, 0, kInch / 60, kInch / 72, 1, 8, "\x80\x01"}, kInch / 30},
        {"8 dots on 24 pins use every third pin", "\x1bL\x01\x00\xffX"s, PinCount::TwentyFour, {0, 0, kInch / 120, kInch / 60, 1, 8, "\xff"},
         kInch / 120},
        {"24 dots at 180 per inch", "AB\x1b*\x27\x01\x00\x80\x00\x01X"s, PinCount::TwentyFour,
         {kInch / 5, 0, kInch / 180, kInch / 180, 3, 24, "\x80\x00\x01"s}, kInch / 5 + kInch / 180},
        {"nine-pin graphics", "\x1b^\x00\x01\x00\x00\x80X"s, PinCount::Nine, {0, 0, kInch / 60, kInch / 72, 2, 9, "\x00\x80"s},
         kInch / 60},
    };
    for (const Case& c : cases) {
        PrintedPaper paper = Read(c.stream, c.pins);
        // Stops the test before images[0] is read from an empty list.
        ASSERT_EQ(paper.pages[0].images.size(), 1u) << c.what;
        const PrintedImage& image = paper.pages[0].images[0];
        EXPECT_EQ(image.x, c.image.x) << c.what;
        EXPECT_EQ(image.columnWidth, c.image.columnWidth) << c.what;
        EXPECT_EQ(image.dotPitch, c.image.dotPitch) << c.what;
        EXPECT_EQ(image.bytesPerColumn, c.image.bytesPerColumn) << c.what;
        EXPECT_EQ(image.dotsPerColumn, c.image.dotsPerColumn) << c.what;
        EXPECT_EQ(image.data, c.image.data) << c.what;
        EXPECT_EQ(WhereIsX(paper)->x, c.xAfter) << c.what;
        EXPECT_TRUE(paper.report.Clean()) << c.what;
    }
}

// ESC S 0 raises and ESC S 1 lowers. ESC ! 0 before C leaves the superscript on, and ESC T before
// E ends the subscript. The parameter 5 before F chooses neither script but still counts as read,
// since the report stays clean.
TEST(EscpInterpreter, DoubleHeightAndScriptsMarkTheCharacters) {
    PrintedPaper paper = Read("\x1bw\x01" "A\x1bw\x00\x1bS\x00" "B\x1b!\x00" "C\x1bS\x01" "D\x1bTE\x1bS\x05" "F"s);
    const auto& printed = paper.pages[0].characters;
    ASSERT_EQ(printed.size(), 6u);
    const std::uint8_t expected[] = {kDoubleHeight, kSuperscript, kSuperscript, kSubscript, 0, 0};
    for (std::size_t i = 0; i < printed.size(); ++i) EXPECT_EQ(printed[i].style, expected[i]) << printed[i].code;
    // Five cells of 1/10 inch stand before F, so neither double height nor a script changed the
    // advance.
    EXPECT_EQ(printed[5].x, 5 * kInch / 10);  // the width of the cell stays
    EXPECT_TRUE(paper.report.Clean());
}

TEST(EscpInterpreter, RasterGraphicsRowsBecomeDotColumns) {
    struct Case {
        const char* what;
        std::string stream;
        // One byte per dot column, the first row in the top bit. In the first case row one covers
        // dots 0 to 7 and row two dots 4 to 11, so columns 0 to 3 are 80, 4 to 7 are c0, 8 to 11
        // are 40 and the last four are empty.
        std::string columns;
        // The command gives the pitch in 1/3600 inch: 0x14 = 20 is 1/180 inch, 0x0a = 10 is 1/360.
        PaperLength pitch;
    } cases[] = {
        // Two rows of 16 dots at 180 per inch: ff 00 over 0f f0, each row a run of two bytes.
        {"run-length literals", "\x1b.\x01\x14\x14\x02\x10\x00\x01\xff\x00\x01\x0f\xf0X"s,
         "\x80\x80\x80\x80\xc0\xc0\xc0\xc0\x40\x40\x40\x40\x00\x00\x00\x00"s, kInch / 180},
        // One row of 24 dots at 360 per inch: aa repeated three times.
        {"a repeated byte", "\x1b.\x01\x0a\x0a\x01\x18\x00\xfe\xaaX"s, std::string(12, '\x80') + "", kInch / 360},
        {"uncompressed", "\x1b.\x00\x14\x14\x01\x08\x00\x81X"s, "\x80\x00\x00\x00\x00\x00\x00\x80"s, kInch / 180},
    };
    for (const Case& c : cases) {
        PrintedPaper paper = Read(c.stream, PinCount::TwentyFour);
        ASSERT_EQ(paper.pages[0].images.size(), 1u) << c.what;
        const PrintedImage& image = paper.pages[0].images[0];
        std::string columns = image.data;
        // Only the repeated byte gives 24 columns here; the others give 16 and 8. The bits of aa
        // alternate, so the even columns hold 80 and are kept for the comparison, and column 1
        // stands for the blank ones. A new case of 24 columns would be thinned out here too.
        if (columns.size() == 24) {  // every other column of the repeated byte
            std::string odd;
            for (std::size_t i = 0; i < columns.size(); i += 2) odd += columns[i];
            EXPECT_EQ(columns[1], '\0') << c.what;
            columns = odd;
        }
        EXPECT_EQ(columns, c.columns) << c.what;
        EXPECT_EQ(image.columnWidth, c.pitch) << c.what;
        EXPECT_EQ(image.dotPitch, c.pitch) << c.what;
        // The data size serves as the number of columns because these images have at most 8 rows,
        // one byte per column.
        EXPECT_EQ(WhereIsX(paper)->x, static_cast<PaperLength>(image.data.size()) * c.pitch) << c.what;
        EXPECT_TRUE(paper.report.Clean()) << c.what;
    }
    PrintedPaper cut = Read("X\x1b.\x01\x14\x14\x01\x10\x00\x01\xff"s, PinCount::TwentyFour);
    // The run byte 01 promises two bytes and one follows. The whole command counts as cut, from
    // its ESC to the end: 10 bytes, with the X before it left out.
    EXPECT_EQ(cut.report.cutBytes, 10u);
}

TEST(EscpInterpreter, CommandsWithNothingToDrawAreCountedAsPassedOver) {
    PrintedPaper paper = Read("\x1bt\x01\x1b(G\x01\x00\x01\x1b" "6A"s);
    // A command counts with its ESC and its parameters: 3 for ESC t, 6 for ESC ( G, 2 for ESC 6.
    // The printed A is not counted, and passing over a command leaves the report clean.
    EXPECT_EQ(paper.report.passedOverBytes, 3u + 6u + 2u);
    EXPECT_TRUE(paper.report.Clean());
}

// 8 dots a column at 60 per inch, columns of n bytes each.
std::string SixtyPerInch(int columns, char dots = '\xff') {
    // The count goes low byte first: 600 columns are 0x58 0x02, as 2 * 256 + 88 = 600.
    return "\x1bK"s + static_cast<char>(columns & 0xFF) + static_cast<char>(columns >> 8) + std::string(static_cast<std::size_t>(columns), dots);
}

// Columns are kept up to the right margin or the paper's edge, whichever comes first. At 60 per
// inch an 8-inch line holds 480 columns, 5-inch paper 300, and the one-inch line of ESC Q 10 holds
// 60.
TEST(EscpInterpreter, BitImageColumnsBeyondTheRightMarginAreDroppedAndTheHeadStaysThere) {
    struct Case {
        const char* what;
        std::string stream;
        PaperLength paperWidth;
        // One entry per image on the page. After an image of 300 columns the second finds room for
        // 180; an image that starts at the margin leaves no entry at all.
        std::vector<std::size_t> keptColumns;
        std::size_t dropped;
        // With the head left at the margin, X no longer fits and wraps to the next line, 1/6 inch
        // down. Where a carriage return comes first, X stands at the start of the same line.
        Landing x;
    } cases[] = {
        {"600 columns on an 8-inch line", SixtyPerInch(600) + "X", 19 * kInch / 2, {480}, 120, {0, 0, kInch / 6}},
        {"two images side by side", SixtyPerInch(300) + SixtyPerInch(300) + "X", 19 * kInch / 2, {300, 180}, 120, {0, 0, kInch / 6}},
        {"an image that fits leaves the head behind it", SixtyPerInch(60) + "X", 19 * kInch / 2, {60}, 0, {0, kInch, 0}},
        {"the margin of ESC Q", "\x1bQ\x0a"s + SixtyPerInch(90) + "\rX", 19 * kInch / 2, {60}, 30, {0, 0, 0}},
        {"paper narrower than the carriage", SixtyPerInch(480) + "\rX", 5 * kInch, {300}, 180, {0, 0, 0}},
        {"an image that starts at the margin", std::string(80, 'A') + SixtyPerInch(10) + "X", 19 * kInch / 2, {}, 10, {0, 0, kInch / 6}},
    };
    for (const Case& c : cases) {
        PrinterSettings settings;
        settings.paperWidth = c.paperWidth;
        PrintedPaper paper = InterpretEscp(c.stream, settings);
        std::vector<std::size_t> kept;
        // ESC K sends one byte per column, so the size of the data is the number of columns kept.
        for (const PrintedImage& image : paper.pages[0].images) kept.push_back(image.data.size());
        EXPECT_EQ(kept, c.keptColumns) << c.what;
        EXPECT_EQ(paper.report.droppedColumns, c.dropped) << c.what;
        EXPECT_EQ(WhereIsX(paper), c.x) << c.what;
    }
}

// Each column is compared with the dots that fired in the column before, not with the dots that
// were sent. The first ff fires and the second loses all 8 dots; the third therefore has free
// neighbours and fires, and the last loses the 4 dots of 0f: 12 in all.
TEST(EscpInterpreter, HighDensityModesOnNinePinsDropTheDotBesideAFiredOne) {
    const std::string dots = "\x04\x00\xff\xff\xff\x0f"s;  // four columns
    struct Case {
        const char* what;
        std::string command;
        PinCount pins;
        std::string printed;
        std::size_t dropped;
    } cases[] = {
        {"ESC * 3", "\x1b*\x03", PinCount::Nine, "\xff\x00\xff\x00"s, 12},
        {"ESC * 2", "\x1b*\x02", PinCount::Nine, "\xff\x00\xff\x00"s, 12},
        {"ESC Y", "\x1bY", PinCount::Nine, "\xff\x00\xff\x00"s, 12},
        {"ESC Z", "\x1bZ", PinCount::Nine, "\xff\x00\xff\x00"s, 12},
        {"ESC * 1 prints adjacent dots", "\x1b*\x01", PinCount::Nine, "\xff\xff\xff\x0f", 0},
        {"ESC L prints adjacent dots", "\x1bL", PinCount::Nine, "\xff\xff\xff\x0f", 0},
        {"a 24-pin head", "\x1b*\x03", PinCount::TwentyFour, "\xff\xff\xff\x0f", 0},
    };
    for (const Case& c : cases) {
        PrintedPaper paper = Read(c.command + dots, c.pins);
        ASSERT_EQ(paper.pages[0].images.size(), 1u) << c.what;
        EXPECT_EQ(paper.pages[0].images[0].data, c.printed) << c.what;
        EXPECT_EQ(paper.report.droppedAdjacentDots, c.dropped) << c.what;
    }
}

// A bit image on the head's line stayed on the page that a new page length cut short,
// below that page's end.
TEST(EscpInterpreter, ABitImageOnTheHeadsLineMovesToThePageThatANewLengthStarts) {
    // After a feed of 16/216 inch the line holds one image column and an A. Setting a one-inch
    // page away from the top starts a new page at the head's line, and what already stands on that
    // line has to go along, with its y now 0.
    PrintedPaper paper = Read("\x1bJ\x10\x1bK\x01\x00\xff" "A\x1b" "C\x00\x01"s, PinCount::Nine);
    ASSERT_EQ(paper.pages.size(), 2u);
    EXPECT_TRUE(paper.pages[0].images.empty());
    EXPECT_TRUE(paper.pages[0].characters.empty());
    ASSERT_EQ(paper.pages[1].images.size(), 1u);
    EXPECT_EQ(paper.pages[1].images[0].y, 0);
    EXPECT_EQ(paper.pages[1].images[0].data, "\xff");
    ASSERT_EQ(paper.pages[1].characters.size(), 1u);
    EXPECT_EQ(paper.pages[1].characters[0].y, 0);
}

TEST(EscpInterpreter, WhatCannotBeReadIsCountedAndTheRestStillPrints) {
    struct Case {
        const char* what;
        std::string stream;
        // Both count whole commands from the ESC on: the bit image of unknown density is 5 bytes
        // with its column count, the cut download 7. The column data of an unknown density is not
        // skipped, which is why the X right after the count still prints.
        std::size_t unknown, cut;
        // In the cut cases X comes before the command, since nothing after it is left to print.
        bool xPrinted;
    } cases[] = {
        {"stray control code", "\x01X", 1, 0, true},
        {"unknown escape", "\x1b~X", 2, 0, true},
        {"bit image of unknown density", "\x1b*\x09\x02\x00X"s, 5, 0, true},
        {"cut in a feed", "X\x1bJ", 0, 2, true},
        {"cut in a download", "X\x1b&\x00" "AA\x88\x01"s, 0, 7, true},
        {"cut in tab stops", "X\x1b" "D\x08", 0, 3, true},
        {"bit image longer than the stream", "X\x1bK\xff\xff\x01", 0, 5, true},
        {"absurd page length", "\x1b" "C\x00\x63X"s, 0, 0, true},
    };
    for (const Case& c : cases) {
        PrintedPaper paper = Read(c.stream);
        EXPECT_EQ(paper.report.unknownBytes, c.unknown) << c.what;
        EXPECT_EQ(paper.report.cutBytes, c.cut) << c.what;
        EXPECT_EQ(WhereIsX(paper).has_value(), c.xPrinted) << c.what;
    }
}

// Pages handed on one by one: a character downloaded anew for every page keeps its own
// dots on its page, also after the interpreter let the old definitions go.
TEST(EscpInterpreter, PagesAreHandedOnWithTheDownloadsTheyName) {
    class Checking : public PageSink {
    public:
        bool PageDone(const Page& page, const std::vector<DownloadedCharacter>& downloads) override {
            if (page.characters.empty()) return true;  // the empty page after the last form feed
            const PrintedCharacter& printed = page.characters.front();
            // The index belongs to the vector handed over in the same call. The stream gives page
            // n the column byte n % 256 for the upper pins, hence the shift by 16, and pages still
            // holds n here because it goes up afterwards.
            EXPECT_EQ(downloads.at(static_cast<std::size_t>(printed.download)).columns.at(0), (pages % 256u) << 16) << pages;
            ++pages;
            return true;
        }
        std::size_t pages = 0;
    } sink;
    // Copying the built-in set and choosing the downloaded one is done once; the choice holds
    // while A is defined anew for each page.
    std::string stream = "\x1b:\x00\x00\x00\x1b%\x01"s;
    for (int page = 0; page < 6000; ++page)
        stream += "\x1b&\x00" "AA\x80"s + static_cast<char>(page % 256) + std::string(10, '\0') + "A\x0c";
    StringSource source(stream);
    ReadReport report = InterpretEscp(source, PrinterSettings{}, sink);
    // 6000 form feeds end 6000 pages with an A; the empty page behind the last one returns before
    // it is counted.
    EXPECT_EQ(sink.pages, 6000u);
    EXPECT_TRUE(report.Clean());
}

TEST(EscpInterpreter, PageLimitEndsTheReading) {
    PrinterSettings settings;
    settings.pageLimit = 10;
    PrintedPaper paper = InterpretEscp(std::string(1000, '\x0c'), settings);
    EXPECT_EQ(paper.pages.size(), 10u);
    // Ten form feeds complete the ten pages allowed. The other 990 bytes are counted, not read,
    // and no empty eleventh page is added.
    EXPECT_EQ(paper.report.bytesAfterPageLimit, 990u);
}

}  // namespace
}  // namespace yal::punktor
