/*
 * Checks hexadecimal bytes, upper-casing in CP437 and the splitting and joining of text lines,
 * mostly with small tables of inputs and expected results.
 */
#include <gtest/gtest.h>

#include "common/hex_text.hpp"
#include "common/text_lines.hpp"
#include "platform/cp437.hpp"

namespace yal {
namespace {

TEST(HexText, HexByteTakesUpperCaseDigitsOfTheFirstTwoCharacters) {
    struct Case {
        const char* text;
        int value;
    };
    // An invalid character resets the value, so its place matters: "a1" still gives 1, but "1 "
    // gives 0.
    for (Case c : {Case{"7f", 0}, Case{"7F", 127}, Case{"F", 15}, Case{"G1", 1}, Case{"1B40", 27}, Case{"", 0},
                   Case{"FF", 255}, Case{"0A", 10}, Case{"a1", 1}, Case{"1 ", 0}})
        EXPECT_EQ(HexByte(c.text), c.value) << c.text;
}

TEST(HexText, ByteHexIsTwoUpperCaseDigits) {
    EXPECT_EQ(ByteHex(0x1B), "1B");
    EXPECT_EQ(ByteHex(0), "00");
    EXPECT_EQ(ByteHex(255), "FF");
    // The round trip covers each byte value.
    for (int v = 0; v < 256; ++v) EXPECT_EQ(HexByte(ByteHex(static_cast<std::uint8_t>(v))), v);
}

TEST(UpperCasing, PlainAndGerman) {
    // UpperCase leaves the umlaut alone; only UpperCaseGerman changes it.
    EXPECT_EQ(UpperCase(Cp437("lpt1 ä")), Cp437("LPT1 ä"));
    EXPECT_EQ(UpperCaseGerman(Cp437("müller")), Cp437("MÜLLER"));
    EXPECT_EQ(UpperCaseGerman(Cp437("äöü ß")), Cp437("ÄÖÜ ß"));
}

TEST(TextLines, DosLineRule) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // A lone "\r" stays in the text. A line of 300 characters is cut to 255, and its remainder is
    // dropped rather than returned as a line.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
        {"a\rb\r\n", {"a\rb"}},
        {std::string(300, 'x') + "\r\nnext", {std::string(255, 'x'), "next"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitTextLines(c.bytes), c.lines) << c.bytes;
    // A limit of 0 turns the cutting off.
    EXPECT_EQ(SplitTextLines(std::string(300, 'x'), 0).front().size(), 300u);
}

TEST(TextLines, ReaderCountsLines) {
    TextLineReader reader("one\r\ntwo\r\n");
    std::string line;
    ASSERT_TRUE(reader.Next(line));
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line, "two");
    // The number is that of the line just returned, counted from 1.
    EXPECT_EQ(reader.lineNumber(), 2);
    EXPECT_FALSE(reader.Next(line));
    EXPECT_EQ(JoinTextLines({"a", "b"}), "a\r\nb\r\n");
}

}  // namespace
}  // namespace yal
