/*
 * Checks the presets record on its way from file text to page settings. Reading and range checking
 * are tested apart, because reading keeps numbers that are out of range and leaves their repair to
 * the later step. The last test converts a valid record into the numbers and option bits the
 * layout uses.
 */
#include <gtest/gtest.h>

#include "print/printer_presets.hpp"

namespace yal::print {
namespace {

TEST(PrinterPresets, TheDefaultFile) {
    // 513 is 1 + 512, the form feed and save presets bits.
    EXPECT_EQ(FormatPrinterPresets(PrinterPresets{}), "66\r\n0\r\n0\r\n12\r\nDUMMY.DRV\r\nLPT1\r\n513\r\n");
    EXPECT_EQ(ParsePrinterPresets("66\r\n0\r\n0\r\n12\r\nDUMMY.DRV\r\nLPT1\r\n513\r\n"), PrinterPresets{});
}

TEST(PrinterPresets, ReadingCutsTheFieldsAndKeepsWhatTheFileHolds) {
    // Each text is cut to its field, "123" to "12" and the names to 12 characters, but the top
    // margin 99 survives although the range rules allow at most 40. The options may be written in
    // hex with a dollar sign.
    auto presets = ParsePrinterPresets("123\r\n99\r\n5x\r\n 7\r\nLANGERNAME.DRVX\r\nC:\\AUSGABE\\DRUCK.PRN\r\n$FFFF\n");
    ASSERT_TRUE(presets);
    EXPECT_EQ(presets->LinesPerPage, "12");
    EXPECT_EQ(presets->TopMargin, "99");
    EXPECT_EQ(presets->LeftMargin, "5x");
    EXPECT_EQ(presets->PageInches, " 7");
    EXPECT_EQ(presets->DriverName, "LANGERNAME.D");
    EXPECT_EQ(presets->PresetPort, "C:\\AUSGABE\\D");
    EXPECT_EQ(presets->Options, 0xFFFF);
    // The blank after the number is stripped before it is parsed.
    EXPECT_EQ(ParsePrinterPresets("66\r\n0\r\n0\r\n12\r\nD.DRV\r\nLPT2\r\n65535 \r\n")->Options, 0xFFFF);
}

TEST(PrinterPresets, AShortFileOrOptionsThatAreNoNumberGiveNothing) {
    EXPECT_FALSE(ParsePrinterPresets(""));
    EXPECT_FALSE(ParsePrinterPresets("66\r\n0\r\n0\r\n"));
    // Six lines: only the options are lacking, yet the whole record is refused.
    EXPECT_FALSE(ParsePrinterPresets("66\r\n0\r\n0\r\n12\r\nDUMMY.DRV\r\nLPT1\r\n"));
    EXPECT_FALSE(ParsePrinterPresets("66\r\n0\r\n0\r\n12\r\nDUMMY.DRV\r\nLPT1\r\nviele\r\n"));
    // A valid number, but above 65535 and so too large for the 16 option bits.
    EXPECT_FALSE(ParsePrinterPresets("66\r\n0\r\n0\r\n12\r\nDUMMY.DRV\r\nLPT1\r\n70000\r\n"));
}

TEST(PrinterPresets, RangeRules) {
    struct Case {
        const char* field;
        // A pointer to member lets one loop set and check a different field in each case.
        std::string PrinterPresets::*member;
        std::string typed;
        std::string kept;
    };
    // The limits themselves are kept (40, 80, 22) and the next value falls to the default. An
    // empty text counts as no number, and " 7" is kept with its blank.
    const Case cases[] = {
        {"lines", &PrinterPresets::LinesPerPage, "3", "3"},
        {"lines", &PrinterPresets::LinesPerPage, "0", "66"},
        {"lines", &PrinterPresets::LinesPerPage, "-5", "66"},
        {"lines", &PrinterPresets::LinesPerPage, "x", "66"},
        {"top", &PrinterPresets::TopMargin, "99", "0"},
        {"top", &PrinterPresets::TopMargin, "40", "40"},
        {"top", &PrinterPresets::TopMargin, "", "0"},
        {"left", &PrinterPresets::LeftMargin, "80", "80"},
        {"left", &PrinterPresets::LeftMargin, "81", "0"},
        {"left", &PrinterPresets::LeftMargin, "-1", "0"},
        {"inches", &PrinterPresets::PageInches, "5x", "12"},
        {"inches", &PrinterPresets::PageInches, "0", "12"},
        {"inches", &PrinterPresets::PageInches, "22", "22"},
        {"inches", &PrinterPresets::PageInches, "23", "12"},
        {"inches", &PrinterPresets::PageInches, " 7", " 7"},
    };
    for (const Case& c : cases) {
        // A fresh default record per case, so no case sees a value left by an earlier one.
        PrinterPresets presets;
        presets.*c.member = c.typed;
        ApplyRangeRules(presets);
        EXPECT_EQ(presets.*c.member, c.kept) << c.field << " \"" << c.typed << "\"";
    }
}

TEST(PrinterPresets, PageSettingsOfARecord) {
    // 0x0103 is 256 + 2 + 1: reset first, page numbers and form feed.
    PrinterPresets presets{"3", "2", "10", " 7", "DEUTSCH.DRV", "LPT2", 0x0103};
    PageSettings settings = PageSettingsOf(presets);
    EXPECT_EQ(settings.linesPerPage, 3);
    EXPECT_EQ(settings.topMargin, 2);
    EXPECT_EQ(settings.leftMargin, 10);
    // The blank kept in the text " 7" does not disturb the conversion.
    EXPECT_EQ(settings.pageInches, 7);
    EXPECT_TRUE(settings.Has(option::PageNumbers));
    EXPECT_TRUE(settings.Has(option::ResetFirst));
    EXPECT_FALSE(settings.Has(option::Condensed));
}

}  // namespace
}  // namespace yal::print
