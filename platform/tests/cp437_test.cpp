/*
 * Checks the conversions between CP437 bytes and Unicode: text there and back, screen glyphs, a
 * table of known pairs, the literal helper and the guess whether host output is UTF-8 at all.
 */
#include "platform/cp437.hpp"

#include <gtest/gtest.h>

namespace yal {
namespace {

TEST(Cp437, EveryCharacterSurvivesTheRoundTripAsText) {
    std::string all;
    for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
    EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(all)), all);
}

TEST(Cp437, EveryScreenGlyphMapsBackToItsCharacter) {
    for (int c = 1; c < 256; ++c) {
        if (c == 0x20) continue;
        std::uint8_t back = 0;
        ASSERT_TRUE(Cp437FromCodePoint(Cp437Glyph(static_cast<std::uint8_t>(c)), back)) << c;
        // Below 0x20 and at 0x7F a glyph only has to map to some character; from 0x20 up, 0x7F
        // apart, it has to be the same one.
        if (c >= 0x20 && c != 0x7F) {
            EXPECT_EQ(back, c) << std::hex << c;
        }
    }
}

TEST(Cp437, KnownGlyphs) {
    struct Case {
        std::uint8_t character;
        char32_t glyph;
    };
    for (Case c : {Case{0x84, U'ä'}, Case{0x8E, U'Ä'}, Case{0x94, U'ö'}, Case{0x99, U'Ö'}, Case{0x81, U'ü'},
                   Case{0x9A, U'Ü'}, Case{0xE1, U'ß'}, Case{0xDB, U'█'}, Case{0xC4, U'─'}, Case{0xB3, U'│'},
                   Case{0xC9, U'╔'}, Case{0xFA, U'·'}, Case{0x0F, U'☼'}, Case{0x03, U'♥'}, Case{0xFE, U'■'}})
        EXPECT_EQ(Cp437Glyph(c.character), c.glyph) << int(c.character);
}

TEST(Cp437, LiteralHelperGivesDosBytes) {
    // The literal is split because c is a hex digit and would be read as part of the escape. The h
    // in the next case is none, so that one needs no split.
    EXPECT_EQ(Cp437("Stückzahl"), "St\x81" "ckzahl");
    EXPECT_EQ(Cp437("Drucker-RESET wurde ausgeführt"), "Drucker-RESET wurde ausgef\x81hrt");
    EXPECT_EQ(Cp437("€"), "?");
}

// The whole text decides: a single byte that is not valid UTF-8 leaves everything unchanged, even
// a valid sequence before it.
TEST(Cp437, HostOutputIsConvertedOnlyWhenItIsUtf8) {
    struct Case {
        std::string text;
        std::string cp437;
    };
    for (const Case& c : {Case{"Gro\xC3\x9F" "er Vorschub\n", "Gro\xE1" "er Vorschub\n"},  // UTF-8 ß
                          Case{"plain ASCII\r\n", "plain ASCII\r\n"},
                          Case{"Gr\x94\xE1" "e", "Gr\x94\xE1" "e"},          // CP437 ö ß: not UTF-8
                          Case{"\xC3\xBC \x81", "\xC3\xBC \x81"},           // mixed: taken as CP437
                          Case{"", ""}})
        EXPECT_EQ(HostTextToCp437(c.text), c.cp437) << c.text;
}

}  // namespace
}  // namespace yal
