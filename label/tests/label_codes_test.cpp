/*
 * Follows a code line of a label from its text to the printer's bytes: the line is parsed, encoded
 * into a matrix of modules, drawn as rows of dots and sent in passes. The raster tests do not hold
 * the output against a stored sample. FiredDots plays the printer instead, turning the control
 * sequences back into dot positions, which are then compared with the drawn image. The last tests
 * cover the serial number that a label's text and codes share. Expected error texts pass through
 * Cp437 first, because the messages come in that code page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "label/code_line.hpp"
#include "label/code_raster.hpp"
#include "label/code_symbol.hpp"
#include "label/label_codes.hpp"
#include "platform/cp437.hpp"

namespace yal::label {
namespace {

// The content is whatever follows the third comma, so further commas survive in it. Type names
// match in either case, as "ean13" shows. QR and DM take an empty height or 0, and both come back
// as 0; a 128 with an empty height is refused.
TEST(CodeLine, TheFormAndItsFaults) {
    struct Case {
        const char* line;
        bool ok;
        CodeType type;
        int height, module;
        const char* contentOrReason;
    };
    // The faulty lines sit on the edges of the rules: height 1 is just below 2, modules 0 and 10
    // lie just outside 1 to 9, and " 2" shows that a blank before a number is refused. "128,3,2"
    // lacks the third comma and is a fault of form, while "39,3,2," has it and fails only for its
    // empty content.
    const Case cases[] = {
        {"~CODE~128,3,2,Nr. ~SER_NR~", true, CodeType::Code128, 3, 2, "Nr. ~SER_NR~"},
        {"~CODE~ean13,2,1,4006381333931", true, CodeType::Ean13, 2, 1, "4006381333931"},
        {"~CODE~QR,,4,a,b,c", true, CodeType::QrCode, 0, 4, "a,b,c"},  // commas belong to the content
        {"~CODE~DM,0,3,X", true, CodeType::DataMatrix, 0, 3, "X"},
        {"~CODE~25I,2,9,12", true, CodeType::Interleaved2of5, 2, 9, "12"},
        {"~CODE~128,3,2", false, {}, 0, 0, "Form ~CODE~TYP,HOEHE,MODUL,INHALT erwartet"},
        {"~CODE~UPC,3,2,1", false, {}, 0, 0, "Unbekannter Codetyp \"UPC\" (128, EAN13, 39, 25I, QR, DM)"},
        {"~CODE~128,1,2,1", false, {}, 0, 0, "Die Höhe muß eine Zahl von 2 bis 99 Zeilen sein"},
        {"~CODE~128,,2,1", false, {}, 0, 0, "Die Höhe muß eine Zahl von 2 bis 99 Zeilen sein"},
        {"~CODE~39,3,0,1", false, {}, 0, 0, "Das Modul muß eine Zahl von 1 bis 9 Punkten sein"},
        {"~CODE~39,3,10,1", false, {}, 0, 0, "Das Modul muß eine Zahl von 1 bis 9 Punkten sein"},
        {"~CODE~39,3, 2,1", false, {}, 0, 0, "Das Modul muß eine Zahl von 1 bis 9 Punkten sein"},
        {"~CODE~39,3,2,", false, {}, 0, 0, "Der Code hat keinen Inhalt"},
    };
    for (const Case& c : cases) {
        auto parsed = ParseCodeLine(c.line);
        // An ASSERT, because the lines below read either the error or the parsed value, and only
        // one of them exists.
        ASSERT_EQ(parsed.ok(), c.ok) << c.line;
        if (!c.ok) {
            EXPECT_EQ(parsed.error().message, Cp437(c.contentOrReason)) << c.line;
            continue;
        }
        EXPECT_EQ(parsed->type, c.type) << c.line;
        EXPECT_EQ(parsed->height, c.height) << c.line;
        EXPECT_EQ(parsed->module, c.module) << c.line;
        EXPECT_EQ(parsed->content, c.contentOrReason) << c.line;
    }
}

// A ~CODE~ line alone switches nothing on; the header must say J. The value counts in either case
// but must match exactly: "j" is accepted, "J" with a blank behind it is not. In the last check an
// empty value further down overrides the J above it.
TEST(CodeLine, OnlyALabelFileWithTheSwitchHoldsCodes) {
    const std::string text = "LABELTEXT:\r\n~CODE~128,2,1,A\r\n";
    EXPECT_FALSE(CodesSwitchedOn(ParseLabelFile(text)));
    EXPECT_FALSE(CodesSwitchedOn(ParseLabelFile("CODES IM LABELTEXT (J/N) ___:N\r\n" + text)));
    EXPECT_FALSE(CodesSwitchedOn(ParseLabelFile("CODES IM LABELTEXT (J/N) ___:J \r\n" + text)));
    EXPECT_TRUE(CodesSwitchedOn(ParseLabelFile("CODES IM LABELTEXT (J/N) ___:j\r\n" + text)));
    // Like every header, the last line with the key counts.
    EXPECT_FALSE(CodesSwitchedOn(ParseLabelFile("CODES IM LABELTEXT (J/N) ___:J\r\n" + text + "CODES IM LABELTEXT (J/N) ___:\r\n")));
}

TEST(CodeSymbol, ContentASymbologyCannotCarryIsRefusedWithItsReason) {
    struct Case {
        CodeType type;
        const char* content;
        const char* reason;  // empty: encodes
    };
    // EAN-13 takes 12 digits and works out the 13th, or checks a 13th that is given. For
    // 400638133393 the digits in odd places add up to 20 and those in even places to 23, so 20 + 3
    // * 23 = 89, and 1 is missing to the next ten. The byte \x81 is the ü of code page 437: Code
    // 128 refuses it here, QR and DataMatrix carry it.
    const Case cases[] = {
        {CodeType::Ean13, "400638133393", ""},
        {CodeType::Ean13, "4006381333931", ""},
        {CodeType::Ean13, "4006381333932", "Die Prüfziffer von 4006381333932 ist falsch, richtig ist 1"},
        {CodeType::Ean13, "40063813339", "EAN-13 braucht 12 Ziffern (oder 13 mit der Prüfziffer): \"40063813339\""},
        {CodeType::Ean13, "40063813339A", "EAN-13 braucht 12 Ziffern (oder 13 mit der Prüfziffer): \"40063813339A\""},
        {CodeType::Interleaved2of5, "1234", ""},
        {CodeType::Interleaved2of5, "12345", "Interleaved 2 of 5 braucht eine gerade Anzahl Ziffern: \"12345\""},
        {CodeType::Code39, "PX-12 $/+%.", ""},
        {CodeType::Code39, "px", "Code 39 kennt nur 0-9, A-Z, Leerzeichen und - . $ / + %: \"px\""},
        {CodeType::Code128, "Pumpe ~12~", ""},
        {CodeType::Code128, "M\x81hle", "Code 128 kennt nur die Zeichen von Leerzeichen bis ~: \"M\x81hle\""},
        {CodeType::QrCode, "M\x81hle", ""},
        {CodeType::DataMatrix, "M\x81hle 4711", ""},
    };
    for (const Case& c : cases) {
        auto matrix = EncodeSymbol(c.type, c.content);
        if (std::string(c.reason).empty()) {
            EXPECT_TRUE(matrix.ok()) << c.content << ": " << (matrix.ok() ? "" : matrix.error().message);
            continue;
        }
        ASSERT_FALSE(matrix.ok()) << c.content;
        EXPECT_EQ(matrix.error().message, Cp437(c.reason));
    }
    // Too long for the symbology at all: libzint's own limit, named.
    auto tooLong = EncodeSymbol(CodeType::DataMatrix, std::string(4000, '7'));
    ASSERT_FALSE(tooLong.ok());
    // rfind with position 0 tests only for the beginning, so the rest of the message may change
    // freely.
    EXPECT_EQ(tooLong.error().message.rfind("DM kann", 0), 0u) << tooLong.error().message;
}

TEST(CodeSymbol, QuietZonesSurroundTheModules) {
    auto ean = EncodeSymbol(CodeType::Ean13, "400638133393");
    ASSERT_TRUE(ean.ok());
    EXPECT_EQ(ean->height, 1);
    // 11 light columns on the left and 7 on the right make 113. Dark counts from the edge of the
    // quiet zone, so the bars take columns 11 to 105, and the checks below look at both sides of
    // the first bar and just behind the last.
    EXPECT_EQ(ean->width, 11 + 95 + 7);  // EAN-13 is 95 modules
    EXPECT_FALSE(ean->Dark(10, 0));
    EXPECT_TRUE(ean->Dark(11, 0));  // the left guard bar
    EXPECT_FALSE(ean->Dark(11 + 95, 0));
    auto qr = EncodeSymbol(CodeType::QrCode, "PX 101");
    ASSERT_TRUE(qr.ok());
    // 29 modules each way. The quiet zone also lies above and below, unlike that of the EAN code,
    // whose matrix is one row high.
    EXPECT_EQ(qr->width, 4 + 21 + 4);  // version 1
    EXPECT_EQ(qr->height, qr->width);
    EXPECT_FALSE(qr->Dark(3, 3));
    EXPECT_TRUE(qr->Dark(4, 4));  // the finder pattern's corner
}

// The rows each pass prints, read back from the bytes: which pins of which columns fire at
// which height, the heights counted from the feeds between the passes.
struct Fired {
    int row, column;
    // Sorts by row first, so after a sort the last element lies in the lowest printed row, and a
    // dot fired twice stands next to its twin.
    bool operator<(const Fired& other) const { return row != other.row ? row < other.row : column < other.column; }
    bool operator==(const Fired& other) const { return row == other.row && column == other.column; }
};

// Walks the bytes once, keeping the paper's height in row. Each branch moves i to the last byte of
// its sequence and the loop steps past it, so the parameters are not taken for commands. Bytes
// that match no branch, such as CR and TAB, are passed over: columns count from the start of each
// graphics block, not from the paper's edge.
std::vector<Fired> FiredDots(const std::string& bytes, const DotGrid& grid, int& finalRow, int& restoredSpacing) {
    std::vector<Fired> dots;
    int row = 0, spacing = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto at = [&](std::size_t k) { return static_cast<std::uint8_t>(bytes[k]); };
        if (at(i) == 0x1b && bytes[i + 1] == '3') {
            // ESC 3 is in the label's own unit, ESC + in rows.
            spacing = at(i + 2) * grid.rowsPerFeedUnit;
            restoredSpacing = at(i + 2);
            i += 2;
        } else if (at(i) == 0x1b && bytes[i + 1] == grid.spacingCommand) {
            // No conversion here, as this command already counts in rows. Both branches leave
            // spacing in rows, so a line feed can add it without knowing which command set it.
            spacing = at(i + 2);
            i += 2;
        } else if (at(i) == '\n') {
            row += spacing;
        } else if (at(i) == 0x1b && bytes[i + 1] == '*') {
            EXPECT_EQ(at(i + 2), grid.mode);
            // The column count comes low byte first: 44 and 1 mean 44 + 256 = 300 columns.
            int columns = at(i + 3) + 256 * at(i + 4);
            for (int column = 0; column < columns; ++column)
                for (int pin = 0; pin < grid.pins; ++pin)
                    if (at(i + 5 + static_cast<std::size_t>(column * grid.bytesPerColumn + pin / 8)) & (0x80 >> (pin % 8)))
                        dots.push_back({row + pin * grid.pinStep, column});
            // The data must be skipped whole, since a column byte may well be 0x1b or 0x0a and
            // would be read as an escape or a feed. Four bytes stand between ESC and the data; the
            // loop's own step makes up the fifth.
            i += 4 + static_cast<std::size_t>(columns * grid.bytesPerColumn);
        }
    }
    finalRow = row;
    return dots;
}

TEST(CodeRaster, EveryRowIsPrintedOnceAndTheLastPassStandsOnTheLastLine) {
    for (bool pins9 : {true, false}) {
        DotGrid grid = GridOf(pins9);
        for (int lines : {2, 3, 7}) {
            // ESC/P counts the unit of ESC 3 as 1/216 inch on 9-pin and 1/180 inch on 24-pin
            // printers, so both values are a sixth of an inch.
            const int spacing = pins9 ? 36 : 30;
            // All three modules are dark, so every dot of the image must fire and the number of
            // dots is simply columns times rows. A row left out by the interleaved passes would
            // show at once.
            CodeImage image = DrawCode(ModuleMatrix{3, 1, {1, 1, 1}}, 1, RowsOfLines(lines, spacing, grid), false, grid);
            // The -1 can never come out of a byte, so a missing ESC 3 at the end cannot pass for a
            // restored spacing.
            int finalRow = 0, restored = -1;
            std::vector<Fired> dots = FiredDots(CodeLineBytes({image}, lines, spacing, grid, true), grid, finalRow, restored);
            std::sort(dots.begin(), dots.end());
            EXPECT_TRUE(std::adjacent_find(dots.begin(), dots.end()) == dots.end()) << "a dot printed twice";
            EXPECT_EQ(dots.size(), static_cast<std::size_t>(image.Columns() * image.rows)) << pins9 << " " << lines;
            EXPECT_EQ(dots.back().row, image.rows - 1);
            // The last pass prints where the last line starts: what follows is where it would
            // follow that many text lines.
            EXPECT_EQ(finalRow, (lines - 1) * spacing * grid.rowsPerFeedUnit) << pins9 << " " << lines;
            EXPECT_EQ(restored, spacing);
        }
    }
}

TEST(CodeRaster, A2DCodeFiresExactlyTheDotsOfItsModules) {
    for (bool pins9 : {true, false}) {
        DotGrid grid = GridOf(pins9);
        const int spacing = pins9 ? 36 : 30;
        // Three modules across, two down, two dots a module: 2D modules are about square.
        CodeImage image = DrawCode(ModuleMatrix{3, 2, {1, 0, 1, 0, 1, 1}}, 2, RowsOfLines(3, spacing, grid), true, grid);
        std::vector<Fired> expected;
        // Row by row, then column by column, is the order of Fired's operator<, so expected needs
        // no sorting before it is compared with dots.
        for (int row = 0; row < image.rows; ++row)
            for (int column = 0; column < image.Columns(); ++column)
                if (image.Dot(column, row)) expected.push_back({row, column});
        EXPECT_EQ(expected.size(), static_cast<std::size_t>(4 * 2 * RowsPerModule(2, grid)));  // 4 dark modules
        int finalRow = 0, restored = 0;
        std::vector<Fired> dots = FiredDots(CodeLineBytes({image}, 3, spacing, grid, false), grid, finalRow, restored);
        std::sort(dots.begin(), dots.end());
        EXPECT_EQ(dots, expected) << pins9;
    }
}

TEST(CodeRaster, AfterALineThatIsNotTheLastTheLabelsOwnLineFeedFollows) {
    DotGrid grid = GridOf(true);
    CodeImage image = DrawCode(ModuleMatrix{1, 1, {1}}, 1, RowsOfLines(2, 36, grid), false, grid);
    std::string last = CodeLineBytes({image}, 2, 36, grid, true);
    std::string more = CodeLineBytes({image}, 2, 36, grid, false);
    // The dollar sign is byte 36, the label's own spacing. The literal is in two parts because
    // "\x1b3" would be read as one longer hex number.
    EXPECT_EQ(last.substr(last.size() - 3), "\x1b" "3$");
    EXPECT_EQ(more, last + "\n\r");
    // Two labels side by side: each pass reaches the second one's tab stop by TAB.
    std::string twice = CodeLineBytes({image, image}, 2, 36, grid, true);
    EXPECT_NE(twice.find("\r\t\x1b*\x01\x01\x00", 0), std::string::npos);
    EXPECT_NE(twice.find("\t\x1b*\x01\x01\x00", 8), std::string::npos);
}

// The expander's serial is the last number drawn, so 100 makes 101 the first. BlockSerials
// remembers one number for each label across, and Start begins the next block with none drawn.
// Nine calls here use up only five numbers, 101 to 105.
TEST(BlockSerials, ALabelsCodeCarriesTheNumberItsTextShows) {
    LabelExpander expander({"", "", 1, false});
    expander.serial = 100;
    BlockSerials serials;
    serials.Start(2);
    // Text before the code: the code takes the label's number.
    EXPECT_EQ(serials.ForText(expander, 0), 101);
    EXPECT_EQ(serials.ForText(expander, 1), 102);
    EXPECT_EQ(serials.ForCode(expander, 0), 101);
    EXPECT_EQ(serials.ForCode(expander, 1), 102);
    // A code before any text of its label draws the number, and the next text shows it.
    serials.Start(2);
    EXPECT_EQ(serials.ForCode(expander, 0), 103);
    EXPECT_EQ(serials.ForCode(expander, 1), 104);
    EXPECT_EQ(serials.ForText(expander, 0), 103);
    EXPECT_EQ(serials.ForText(expander, 1), 104);
    // A second text line with a number draws its own, as without codes.
    EXPECT_EQ(serials.ForText(expander, 0), 105);
    EXPECT_EQ(expander.serial, 105);
}

// The width is a minimum: 101 gets three zeros for width 6, while seven digits stay whole. A
// negative number is not padded. The label's text pads with blanks instead, so the two can look
// different for the same number.
TEST(CodeSerial, ZerosPadTheNumberToTheSerialWidth) {
    EXPECT_EQ(CodeSerialText(101, 6), "000101");
    EXPECT_EQ(CodeSerialText(1234567, 6), "1234567");
    EXPECT_EQ(CodeSerialText(7, 0), "7");
    EXPECT_EQ(CodeSerialText(-7, 4), "-7");
}

}  // namespace
}  // namespace yal::label
