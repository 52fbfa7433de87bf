/*
 * Checks how driver files are read and what they do to a line. The table test parses a small
 * driver text and translates one line with it, so it covers parser and translation together. The
 * other tests look at single prepared lines, the pair table and loading from disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/program_run.hpp"
#include "print/printer_driver.hpp"
#include "print/translate_line.hpp"

namespace yal::print {
namespace {

using namespace std::string_literals;

struct DriverCase {
    const char* name;
    std::string driverFile;
    std::string line;
    std::string printed;
};

// Two empty lines make one empty pair, so lastPairs begins at the 100th pair, the last one the
// parser accepts.
std::string ManyEmptyPairsThen(const std::string& lastPairs) {
    std::string file;
    for (int i = 0; i < 99; ++i) file += "\r\n\r\n";
    return file + lastPairs;
}

TEST(TranslateLine, DriverCases) {
    // Some results need tracing. In "[hex] 1B" the digits are " 1B": " 1" gives byte 01 and the
    // odd "B" is dropped. A comment line becomes an empty search text and still takes its place in
    // the pairing, so there "{" becomes a search text with nothing to replace it. The shrinking
    // pair takes "aaaa" to "aaa", "aa" and "a"; a single pass moving on after each replacement
    // would leave "aa". In the growth case 63 times 4 bytes plus 3 make the 255 allowed.
    const DriverCase cases[] = {
        {"umlaut to the German set's byte", "\x84\r\n[hex]7B\r\n", "B\x84r \x84", "B{r {"},
        {"Mark is found inside /Mark first", "Mark\r\n[hex]1B45\r\n/Mark\r\n[hex]1B46\r\n", "/Mark und Mark",
         "/\x1B" "E und \x1B" "E"},
        {"a blank after [hex] leaves the single byte 01", "x\r\n[hex] 1B\r\n", "axa", "a\x01" "a"},
        {"[HEX] in capitals is literal text", "y\r\n[HEX]1B\r\n", "y", "[HEX]1B"},
        {"the 100th pair works, the 101st is ignored", ManyEmptyPairsThen("y\r\nY\r\nz\r\nZ\r\n"), "yz", "Yz"},
        {"a comment as first line shifts the pairing", "; Kommentar\r\n\x84\r\n[hex]7B\r\n", "\x84{", "\x84"},
        {"a pair holding its own search text ends", "a\r\naa\r\n", "banana", "baanaanaa"},
        {"NUL bytes are kept in search and replacement", "[hex]00\r\n[hex]1B0000\r\n", "a\0b"s, "a\x1B\0\0b"s},
        {"growth past 255 is cut", "x\r\n1234\r\n", std::string(250, 'x'), [] {
             std::string grown;
             for (int i = 0; i < 63; ++i) grown += "1234";
             return grown + "123";
         }()},
        {"an empty search text never matches", "\r\nX\r\n", "abc", "abc"},
        {"an odd last line deletes its search text", "\r\n\r\nx", "axbx", "ab"},
        {"later pairs see what earlier ones made", "a\r\nb\r\nb\r\nc\r\n", "ab", "cc"},
        {"a pair that shrinks is searched again from the left", "aa\r\na\r\n", "aaaa", "a"},
        {"an empty driver changes nothing", "", "Text \x84", "Text \x84"},
    };
    for (const DriverCase& c : cases) {
        std::string line = c.line;
        TranslateLine(line, ParseDriver(c.driverFile));
        EXPECT_EQ(line, c.printed) << c.name;
    }
}

TEST(PrepareDriverLine, CommentsHexFormAndTheFortyByteCut) {
    EXPECT_EQ(PrepareDriverLine("[hex]1B45"), "\x1B\x45");
    EXPECT_EQ(PrepareDriverLine("[hex]1b45"), "\x1B\x45");
    // The third digit has no partner and is dropped, while a lone digit, as in the next line,
    // counts as a whole byte.
    EXPECT_EQ(PrepareDriverLine("[hex]1B4"), "\x1B");
    EXPECT_EQ(PrepareDriverLine("[hex]F"), "\x0F");
    EXPECT_EQ(PrepareDriverLine("[hex]"), "\0"s);
    // Comments are removed before the digits are decoded, so this is how a driver can hold a
    // semicolon.
    EXPECT_EQ(PrepareDriverLine("[hex]3B"), ";");
    EXPECT_EQ(PrepareDriverLine("[hex]1B45; ESC E"), "\x1B\x45");
    EXPECT_EQ(PrepareDriverLine("ab ;cd"), "ab ");
    // The mark counts only at the very start of the line; after a blank it is literal text.
    EXPECT_EQ(PrepareDriverLine(" [hex]41"), " [hex]41");
    EXPECT_EQ(PrepareDriverLine(std::string(50, 'q')), std::string(40, 'q'));
    // 100 digits give 50 bytes of 0x44, the letter D, and the cut to 40 applies to these bytes,
    // not to the digits.
    EXPECT_EQ(PrepareDriverLine("[hex]" + std::string(100, '4')), std::string(40, 'D'));
}

TEST(ParseDriver, PairsInFileOrder) {
    EXPECT_EQ(ParseDriver("").pairs.size(), 1u);
    EXPECT_EQ(ParseDriver("a\r\nb\r\nc").pairs.size(), 2u);
    std::string long201;
    // 201 lines would make 100 full pairs and an odd one; reading ends before the odd one.
    for (int i = 0; i < 201; ++i) long201 += "x\r\n";
    EXPECT_EQ(ParseDriver(long201).pairs.size(), 100u);
    PrinterDriver linux = ParseDriver("a\nb\n");
    ASSERT_EQ(linux.pairs.size(), 1u);
    EXPECT_EQ(linux.pairs[0].search, "a");
    EXPECT_EQ(linux.pairs[0].replacement, "b");
}

TEST(LoadDriver, ReadsARegularFileAndRefusesAMissingOneOrADirectory) {
    yal::testing::TemporaryDirectory directory;
    yal::testing::WriteHostFile(directory / "T.DRV", "\x84\r\n[hex]7B\r\n");
    // The file was written as T.DRV: a DOS name must find it whatever its case.
    auto driver = LoadDriver((directory / "t.drv").string());
    ASSERT_TRUE(driver.ok());
    EXPECT_EQ(driver->pairs[0].replacement, "{");
    EXPECT_FALSE(LoadDriver((directory / "FEHLT.DRV").string()).ok());
    // The directory exists, so this fails for not being a regular file.
    EXPECT_FALSE(LoadDriver(directory.path().string()).ok());
}

}  // namespace
}  // namespace yal::print
