/*
 * Checks the built-in colour sets and the rules for choosing among them: which entries may differ
 * between sets, how a set number is read from text, what choosing a set does to the stored slots,
 * and how the display kind follows from the terminal's settings. The tests are independent of each
 * other, and the slots start out with the built-in palettes.
 */
#include <gtest/gtest.h>

#include <set>

#include "workbench/shell/palettes.hpp"

namespace yal::workbench {
namespace {

TEST(Palettes, TheSetsDifferOnlyInTheirOwnEntries) {
    // Entries counted from 1: desktop, menus, editor windows, some dialog colours.
    const std::set<std::size_t> own = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 33,
                                       34, 37, 38, 39, 40, 41, 42, 43, 45, 46, 57, 58, 59, 60, 61};
    // Entries count from 1 and the arrays from 0, hence the entry - 1 below. An entry not listed
    // above must equal that of set 1 in the other three sets.
    for (std::size_t entry = 1; entry <= kPaletteLength; ++entry) {
        if (own.count(entry)) continue;
        for (int set = 2; set <= 4; ++set)
            EXPECT_EQ(BuiltInColourSet(set)[entry - 1], BuiltInColourSet(1)[entry - 1]) << set << " " << entry;
    }
    // Each set's desktop, menu and editor text colours.
    struct Case {
        int set;
        std::uint8_t desktop, menu, editorText;
    };
    for (Case c : {Case{1, 0x71, 0x70, 0x1E}, Case{2, 0x70, 0x30, 0x70}, Case{3, 0x71, 0x70, 0x1F}, Case{4, 0x71, 0x70, 0x30}}) {
        EXPECT_EQ(BuiltInColourSet(c.set)[0], c.desktop);
        EXPECT_EQ(BuiltInColourSet(c.set)[1], c.menu);
        EXPECT_EQ(BuiltInColourSet(c.set)[12], c.editorText);
        // Index 70 is entry 71, which is not in the list of own entries, so the value is the same
        // in all four sets.
        EXPECT_EQ(BuiltInColourSet(c.set)[70], 0x1E);
    }
    EXPECT_EQ(BuiltInBlackWhite()[3], 0x7F);
    EXPECT_EQ(BuiltInMonochrome()[1], 0x07);
    EXPECT_EQ(BuiltInMonochrome()[70], 0x70);
}

TEST(Palettes, NumbersOutsideOneToFourMeanSetThree) {
    EXPECT_EQ(PaletteSetNumber("1"), 1);
    EXPECT_EQ(PaletteSetNumber("4"), 4);
    // The whole text must be one digit from 1 to 4: "11" and " 1" do not count as 1.
    for (const char* text : {"", "0", "5", "7", "11", " 1", "a"}) EXPECT_EQ(PaletteSetNumber(text), 3) << text;
}

TEST(Palettes, ChoosingASetOverwritesTheSlotShownBefore) {
    PaletteSlots slots;
    EXPECT_EQ(slots.Get(3, DisplayKind::Colour), BuiltInColourSet(3));
    EXPECT_EQ(slots.Get(1, DisplayKind::Monochrome), BuiltInMonochrome());
    // Set 1 is chosen while slot 3 is shown, so slot 3 now holds set 1 as well. Slot 2 and the
    // black-and-white palette stay as they were.
    slots.ChooseColourSet(1, 3, DisplayKind::Colour);
    EXPECT_EQ(slots.Get(1, DisplayKind::Colour), BuiltInColourSet(1));
    EXPECT_EQ(slots.Get(3, DisplayKind::Colour), BuiltInColourSet(1));
    EXPECT_EQ(slots.Get(2, DisplayKind::Colour), BuiltInColourSet(2));
    EXPECT_EQ(slots.Get(3, DisplayKind::BlackWhite), BuiltInBlackWhite());
}

TEST(Palettes, DisplayKindFromTheTerminal) {
    struct Case {
        const char* term;
        const char* noColor;
        DisplayKind kind;
    };
    // The second value switches colour off only if it is not empty: "linux" with "" stays in
    // colour, "xterm" with "1" does not. A missing terminal name means colour.
    const Case cases[] = {
        {"xterm-256color", nullptr, DisplayKind::Colour}, {"linux", "", DisplayKind::Colour},
        {"xterm", "1", DisplayKind::BlackWhite},          {"vt100", nullptr, DisplayKind::Monochrome},
        {"vt220", nullptr, DisplayKind::Monochrome},      {"xterm-mono", nullptr, DisplayKind::Monochrome},
        {"linux-m", nullptr, DisplayKind::Monochrome},    {"dumb", nullptr, DisplayKind::Monochrome},
        {nullptr, nullptr, DisplayKind::Colour},
    };
    for (const Case& c : cases) EXPECT_EQ(DisplayKindFor(c.term, c.noColor), c.kind) << (c.term ? c.term : "-");
}

}  // namespace
}  // namespace yal::workbench
