/*
 * Drives the console in its window layout against a headless terminal, checking cells, scrolling,
 * wrapping and scripted keys. Each test installs its own terminal and screen before it creates the
 * console, since the constructor and the destructor both use the current machine.
 */
#include "common/console.hpp"

#include <gtest/gtest.h>

#include "common/video.hpp"
#include "platform/headless_terminal.hpp"
#include "platform/machine.hpp"

namespace yal {
namespace {

TEST(ConsoleWindow, DrawsTheWindowAndScrollsInsideIt) {
    platform::HeadlessTerminal terminal;
    platform::CellScreen screen;
    platform::MachineOverride machine({nullptr, nullptr, nullptr, &terminal, &screen});
    {
        // The inner block ends the console's life before the checks on the restored state.
        Console console(ConsoleLayout::Window);
        EXPECT_TRUE(terminal.started());
        // The window's corner cells have the grey attribute and their neighbours outside keep 07h.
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

TEST(ConsoleWindow, LongTextWrapsAtTheWindowEdge) {
    platform::HeadlessTerminal terminal;
    platform::CellScreen screen;
    platform::MachineOverride machine({nullptr, nullptr, nullptr, &terminal, &screen});
    Console console(ConsoleLayout::Window);
    // 66 characters fill columns 7 to 72, so the next one starts the second window row.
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
    terminal.Type("12");
    // Removes the "2", so that "12" and then "5" read as "15".
    terminal.PushKey(platform::key::Backspace);
    terminal.Type("5");
    terminal.PushKey(platform::key::Enter);
    EXPECT_EQ(console.ReadLine(), "15");
    // The script has ended: nothing may wait for ever.
    console.WaitForEnter();
    // The wait before found no more events and latched the end, so the answer is the default one.
    EXPECT_EQ(console.ReadAnswerKey(), 'N');
    EXPECT_EQ(console.ReadLine(), "");
}

}  // namespace
}  // namespace yal
