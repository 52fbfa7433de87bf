/*
 * Drives the console's screen path inside the test process, with a headless terminal and a cell
 * screen put in place of the machine's own. The tests push keys into the terminal and compare the
 * picture it received, whose columns and rows are 0-based, while the console's own positions are
 * 1-based and relative to the window. The override has to exist before the console, whose
 * constructor already asks for the terminal.
 */
#include "common/console.hpp"

#include <gtest/gtest.h>

#include "common/video.hpp"
#include "platform/terminal/headless_terminal.hpp"
#include "platform/machine.hpp"
#include "platform/testing/program_run.hpp"

namespace yal {
namespace {

TEST(ConsoleWindow, DrawsTheWindowAndScrollsInsideIt) {
    platform::HeadlessTerminal terminal;
    platform::CellScreen screen;
    platform::MachineOverride machine({nullptr, nullptr, nullptr, &terminal, &screen});
    {
        // The inner block ends the console's life, so that the checks behind it see what Close
        // restored.
        Console console(ConsoleLayout::Window);
        EXPECT_TRUE(terminal.started());
        // Opposite corners of the window and, below, the cells just outside them show that the
        // fill stops exactly at its edges.
        EXPECT_EQ(terminal.picture().at(7, 6).attribute, 0x70);
        EXPECT_EQ(terminal.picture().at(72, 16).attribute, 0x70);
        EXPECT_EQ(terminal.picture().at(6, 6).attribute, 0x07);
        EXPECT_EQ(terminal.picture().at(73, 16).attribute, 0x07);
        EXPECT_EQ(screen.cursorShape, platform::CursorShape::Block);
        for (int i = 1; i <= 12; ++i) console.WriteLine("Zeile " + std::to_string(i));
        console.Flush();
        // 11 window rows: the first two lines have scrolled out.
        EXPECT_EQ(terminal.RowUtf8(6).substr(7, 7), "Zeile 3");
        EXPECT_EQ(terminal.RowUtf8(15).substr(7, 8), "Zeile 12");
        console.SetAttribute(0x4E);
        console.Write("Fehler");
        console.Flush();
        EXPECT_EQ(terminal.picture().at(7, 16), (platform::Cell{'F', 0x4E}));
    }
    EXPECT_FALSE(terminal.started());
    EXPECT_EQ(screen.cursorShape, platform::CursorShape::Underline);
    EXPECT_EQ(TextAttribute(), 0x07);
}

TEST(ConsoleWindow, NoColorTurnsEveryAttributeBlackAndWhite) {
    struct Case {
        std::uint8_t colour, blackAndWhite;
    } cases[] = {
        {0x70, 0x70},  // markolan's window stays black on grey
        {0x07, 0x07}, {0x4E, 0x0F},  // the alarm: yellow on red is bright on black
        {0x17, 0x07}, {0x1E, 0x0F},  // clustrax's window and its hits stay apart
        {0x30, 0x70}, {0x08, 0x07}, {0xCF, 0x0F}, {0x44, 0x00},
    };
    testing::EnvironmentVariable noColor("NO_COLOR", "1");
    platform::HeadlessTerminal terminal;
    platform::CellScreen screen;
    platform::MachineOverride machine({nullptr, nullptr, nullptr, &terminal, &screen});
    Console console(ConsoleLayout::Window);
    for (const Case& c : cases) {
        EXPECT_EQ(BlackAndWhiteAttribute(c.colour), c.blackAndWhite) << int(c.colour);
        console.SetAttribute(c.colour);
        console.Write("x");
        console.Flush();
        // Column() is 1-based and already past the "x": after the first write it is 2, and 2 + 5 =
        // 7 is the window's first screen column.
        EXPECT_EQ(terminal.picture().at(console.Column() + 5, 6).attribute, c.blackAndWhite) << int(c.colour);
    }
}

TEST(ConsoleWindow, LongTextWrapsAtTheWindowEdge) {
    platform::HeadlessTerminal terminal;
    platform::CellScreen screen;
    platform::MachineOverride machine({nullptr, nullptr, nullptr, &terminal, &screen});
    Console console(ConsoleLayout::Window);
    // The 66 letters fill screen columns 7 to 72 exactly, so the "b" opens the next row.
    console.Write(std::string(66, 'a') + "b");
    console.Flush();
    EXPECT_EQ(terminal.picture().at(72, 6).character, 'a');
    EXPECT_EQ(terminal.picture().at(7, 7).character, 'b');
}

TEST(ConsoleWindow, KeysComeFromTheTerminal) {
    platform::HeadlessTerminal terminal;
    platform::CellScreen screen;
    platform::MachineOverride machine({nullptr, nullptr, nullptr, &terminal, &screen});
    Console console(ConsoleLayout::Window);
    terminal.Type("j");
    EXPECT_EQ(console.ReadAnswerKey(), 'j');
    // Backspace takes the "2" back before the "5" arrives, which leaves "15".
    terminal.Type("12");
    terminal.PushKey(platform::key::Backspace);
    terminal.Type("5");
    terminal.PushKey(platform::key::Enter);
    EXPECT_EQ(console.ReadLine(), "15");
    // The script has ended: nothing may wait for ever.
    console.WaitForEnter();
    // With no events left, the key question gets the implied "N" and the line read returns the
    // nothing typed so far.
    EXPECT_EQ(console.ReadAnswerKey(), 'N');
    EXPECT_EQ(console.ReadLine(), "");
}

}  // namespace
}  // namespace yal
