/*
 * Checks that the renderer turns a screen of CP437 cells into terminal sequences, and that it
 * sends differences from what the terminal already shows. Some tests compare the exact bytes, to
 * keep small changes cheap. The random test feeds the output to a model terminal, which knows the
 * screen solely from those bytes, and compares the two after each frame. Renderer and model both
 * carry state from frame to frame, so output has to be applied completely and in order.
 */
#include "platform/terminal/terminal_renderer.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "platform/cp437.hpp"

namespace yal::platform {
namespace {

TEST(TerminalRenderer, OneChangedCellCostsFewBytes) {
    CellScreen screen(80, 25);
    TerminalRenderer renderer;
    std::string first = renderer.Render(screen);
    // The first frame has nothing to build on and sends all 80 * 25 = 2000 cells, at least one
    // byte each, plus the sequences.
    EXPECT_GT(first.size(), 2000u);
    screen.at(40, 12) = Cell{'X', 0x1E};
    std::string second = renderer.Render(screen);
    EXPECT_LT(second.size(), 100u);
    // Cells count from 0 with the column first, terminal positions from 1 with the row first: cell
    // (40, 12) is addressed as 13;41.
    EXPECT_NE(second.find("\x1b[13;41H"), std::string::npos);
    EXPECT_NE(second.find('X'), std::string::npos);
    // An unchanged screen must cost nothing at all, not even a repeated cursor position.
    EXPECT_EQ(renderer.Render(screen), "");
    screen.cursorColumn = 5;
    EXPECT_EQ(renderer.Render(screen), "\x1b[1;6H");  // the visible cursor only moves
}

// A cursor move in a text: the cursor and a digit of the position indicator, in the
// indicator's colours as the terminal still has them, or after other colours.
TEST(TerminalRenderer, ACursorMoveWithItsIndicatorCostsAtMostThirtyBytes) {
    CellScreen screen(80, 25);
    TerminalRenderer renderer;
    screen.cursorRow = 2;
    screen.cursorColumn = 2;
    screen.at(10, 23) = Cell{'1', 0x1F};
    renderer.Render(screen);
    screen.cursorColumn = 3;
    screen.at(10, 23) = Cell{'2', 0x1F};
    // Position 8 bytes, colours 10, digit 1, cursor 6: 25 bytes in all. The cursor goes last,
    // because writing the digit has moved it.
    EXPECT_EQ(renderer.Render(screen), "\x1b[24;11H\x1b[0;97;44m2\x1b[3;4H");
    screen.cursorColumn = 4;
    screen.at(10, 23) = Cell{'3', 0x1F};
    // The terminal still has the colours of the last digit, so their 10 bytes fall away and 15
    // remain.
    EXPECT_EQ(renderer.Render(screen), "\x1b[24;11H3\x1b[3;5H");
    screen.at(79, 0) = Cell{'9', 0x70};  // the clock
    // Drawing the clock in 0x70 leaves the terminal with other colours, so the next digit has to
    // bring its own again.
    renderer.Render(screen);
    screen.cursorColumn = 5;
    screen.at(10, 23) = Cell{'4', 0x1F};
    std::string move = renderer.Render(screen);
    EXPECT_EQ(move, "\x1b[24;11H\x1b[0;97;44m4\x1b[3;6H");
    EXPECT_LE(move.size(), 30u);
}

// A terminal as far as the renderer drives it: cursor position, colours, the cursor's
// visibility and shape, glyphs in UTF-8 (character 0 shows as a blank, so the frames
// below leave it out).
struct ModelTerminal {
    CellScreen cells{80, 25};
    int column = 0, row = 0, attribute = 0x07;
    bool cursorVisible = true;
    CursorShape shape = CursorShape::Underline;

    static int CgaColour(int ansi) {
        // ANSI and CGA swap the bits for red and blue: ANSI 1, red, is CGA 4, and ANSI 4, blue, is
        // CGA 1. The remainder by 10 gives the same index for 31, 41, 91 and 101.
        constexpr int kCga[8] = {0, 4, 2, 6, 1, 5, 3, 7};
        return kCga[ansi % 10];
    }
    // The assertions in here return from this function alone, so the caller has to ask for a fatal
    // failure afterwards.
    void Apply(std::string_view out) {
        for (std::size_t at = 0; at < out.size();) {
            if (out[at] != '\x1b') {
                char32_t glyph = 0;
                int length = DecodeUtf8(out.substr(at), glyph);
                ASSERT_GT(length, 0);
                std::uint8_t character = 0;
                ASSERT_TRUE(Cp437FromCodePoint(glyph, character));
                cells.at(column, row) = Cell{character, static_cast<std::uint8_t>(attribute)};
                // The column counts on without wrapping, so another row is reached only through a
                // position sequence.
                ++column;
                at += static_cast<std::size_t>(length);
                continue;
            }
            // The search starts after ESC and the bracket and stops at the first final letter the
            // model knows; what lies between is the body.
            std::size_t end = out.find_first_of("HJmlhq", at + 2);
            ASSERT_NE(end, std::string_view::npos);
            std::string body(out.substr(at + 2, end - at - 2));
            char final = out[end];
            at = end + 1;
            if (body == "?25" && final == 'l') cursorVisible = false;
            else if (body == "?25" && final == 'h') cursorVisible = true;
            else if (final == 'q') shape = body == "2 " ? CursorShape::Block : CursorShape::Underline;
            else if (final == 'J') cells = CellScreen(80, 25);
            else if (final == 'H') {
                // A position without numbers means the top left corner, 1;1.
                int r = 1, c = 1;
                if (!body.empty()) {
                    ASSERT_EQ(std::sscanf(body.c_str(), "%d;%d", &r, &c), 2);
                }
                row = r - 1;
                column = c - 1;
            } else if (final == 'm') {
                // A bare 0 resets to 37 on 40, which comes out as attribute 0x07.
                int reset = 0, foreground = 37, background = 40;
                if (body != "0") {
                    ASSERT_EQ(std::sscanf(body.c_str(), "%d;%d;%d", &reset, &foreground, &background), 3);
                }
                // For 0;93;41 the foreground gives 6 plus 8 for bright, 14, and the background
                // gives 4 in the high half: 0x4E.
                attribute = CgaColour(foreground) | (foreground >= 90 ? 8 : 0) |
                            (CgaColour(background) | (background >= 100 ? 8 : 0)) << 4;
            } else {
                FAIL() << "unexpected sequence " << body << final;
            }
        }
    }
};

// Frame after frame of random changes, few and many: the model terminal fed only what the
// renderer sends shows every frame as it is, with the cursor where, and as, it should be.
TEST(TerminalRenderer, TheTerminalShowsEveryFrameOfRandomChanges) {
    // The fixed seed makes a run repeatable, so a failing frame number can be found again with the
    // same build.
    std::mt19937 random(30);
    CellScreen screen(80, 25);
    TerminalRenderer renderer;
    ModelTerminal terminal;
    const CursorShape shapes[] = {CursorShape::Hidden, CursorShape::Underline, CursorShape::Block};
    for (int frame = 0; frame < 2000; ++frame) {
        // About a third of the frames change up to 199 cells and the rest up to 19; 0 is possible,
        // which leaves a frame with perhaps just a cursor move.
        int changes = static_cast<int>(random() % 3 == 0 ? random() % 200 : random() % 20);
        for (int i = 0; i < changes; ++i)
            screen.at(static_cast<int>(random() % 80), static_cast<int>(random() % 25)) =
                Cell{static_cast<std::uint8_t>(1 + random() % 255), static_cast<std::uint8_t>(random() % 4 == 0 ? random() : 0x1F)};
        if (random() % 2) {
            screen.cursorColumn = static_cast<int>(random() % 80);
            screen.cursorRow = static_cast<int>(random() % 25);
        }
        if (random() % 10 == 0) screen.cursorShape = shapes[random() % 3];
        // The model is not cleared with the renderer, so the next output must give the right
        // picture over whatever is still shown.
        if (random() % 100 == 0) renderer.Invalidate();
        terminal.Apply(renderer.Render(screen));
        ASSERT_FALSE(HasFatalFailure());
        for (int row = 0; row < 25; ++row)
            for (int column = 0; column < 80; ++column)
                ASSERT_EQ(terminal.cells.at(column, row), screen.at(column, row)) << frame << ": " << column << "," << row;
        ASSERT_EQ(terminal.cursorVisible, screen.cursorShape != CursorShape::Hidden) << frame;
        // A hidden cursor may stand anywhere in any shape, so neither is compared; the cells have
        // been checked already.
        if (screen.cursorShape == CursorShape::Hidden) continue;
        ASSERT_EQ(terminal.shape, screen.cursorShape) << frame;
        ASSERT_EQ(terminal.column, screen.cursorColumn) << frame;
        ASSERT_EQ(terminal.row, screen.cursorRow) << frame;
    }
}

TEST(TerminalRenderer, CgaColoursBecomeAnsiColours) {
    // The low half of the attribute is the foreground and the high half the background. In 0x4E
    // the E is bright yellow, 93, and the 4 is red, 41.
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
    // The two glyphs are found side by side only if nothing is sent between neighbouring cells of
    // the same colours.
    EXPECT_NE(out.find("╔ä"), std::string::npos);
}

}  // namespace
}  // namespace yal::platform
