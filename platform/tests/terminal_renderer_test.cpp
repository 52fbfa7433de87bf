#include "platform/terminal_renderer.hpp"

#include <gtest/gtest.h>

namespace yal::platform {
namespace {

TEST(TerminalRenderer, OneChangedCellCostsFewBytes) {
    CellScreen screen(80, 25);
    TerminalRenderer renderer;
    std::string first = renderer.Render(screen);
    EXPECT_GT(first.size(), 2000u);
    screen.at(40, 12) = Cell{'X', 0x1E};
    std::string second = renderer.Render(screen);
    EXPECT_LT(second.size(), 100u);
    EXPECT_NE(second.find("\x1b[13;41H"), std::string::npos);
    EXPECT_NE(second.find('X'), std::string::npos);
    EXPECT_EQ(renderer.Render(screen), "");
    screen.cursorColumn = 5;
    EXPECT_EQ(renderer.Render(screen), "\x1b[?25l\x1b[1;6H\x1b[?25h");
}

TEST(TerminalRenderer, CgaColoursBecomeAnsiColours) {
    EXPECT_EQ(AttributeSequence(0x07), "\x1b[0;37;40m");
    EXPECT_EQ(AttributeSequence(0x70), "\x1b[0;30;47m");
    EXPECT_EQ(AttributeSequence(0x4E), "\x1b[0;93;41m");
    EXPECT_EQ(AttributeSequence(0x1F), "\x1b[0;97;44m");
}

TEST(TerminalRenderer, GlyphsAreSentAsUtf8) {
    CellScreen screen(3, 1);
    screen.at(0, 0) = Cell{0xC9, 0x07};
    screen.at(1, 0) = Cell{0x84, 0x07};
    TerminalRenderer renderer;
    std::string out = renderer.Render(screen);
    EXPECT_NE(out.find("╔ä"), std::string::npos);
}

}  // namespace
}  // namespace yal::platform
