/*
 * Feeds random keys, mouse drags, wheel turns and screen resizes to the demonstration program and
 * checks that it still draws its bottom row. Each round starts with a fresh terminal and program,
 * queues its events, runs them and then looks at the status line of the final picture. A crash or
 * a hang shows up as the test itself dying or not returning.
 */
#include <random>

#include "tui/desktop.hpp"
#include "tui/tests/demo_fixture.hpp"

namespace yal::tui::testing {
namespace {

// Thousands of random keys and mouse events against the demonstration program: whatever
// the user does, the program neither crashes nor hangs, and the screen stays whole.
TEST(EventStorm, RandomInputNeverBreaksTheProgram) {
    // Mostly keys that open, move, switch and close things, and a few letters that can answer
    // questions or act as hot keys. Alt-X is among them, so a round may end the program.
    const std::uint16_t keys[] = {
        key::Enter, key::Esc, key::Tab, key::ShiftTab, key::Space, key::Up, key::Down, key::Left, key::Right,
        key::Home, key::End, key::PgUp, key::PgDn, key::Backspace, key::Del, key::Ins, key::CtrlF(5),
        key::F(3), key::F(4), key::F(5), key::F(6), key::F(7), key::F(10), key::AltF(3), key::AltF(7),
        key::ShiftF(6), GetAltCode('D'), GetAltCode('F'), GetAltCode('O'), GetAltCode('X'), GetAltCode('1'),
        GetAltCode('2'), 'a', 'j', 'n', 'l', 'm', 'x', '3'};
    // A fixed seed gives the same numbers on every run of the same build, so a failing round can
    // be repeated.
    std::mt19937 random(20261222);
    for (int round = 0; round < 30; ++round) {
        platform::HeadlessTerminal terminal(80, 25);
        demo::DemoApp app(terminal);
        app.SetEndWhenInputRunsOut(true);
        for (int i = 0; i < 100; ++i) {
            // Of ten choices, 0 to 5 send a key, 6 and 7 a drag, 8 a wheel turn and 9 a resize.
            int choice = static_cast<int>(random() % 10);
            int x = static_cast<int>(random() % 80);
            int y = static_cast<int>(random() % 25);
            if (choice < 6) {
                // One key in four is sent with Shift held.
                terminal.PushKey(keys[random() % std::size(keys)], random() % 4 == 0 ? platform::shift::LeftShift : 0);
            } else if (choice < 8) {
                // A whole drag, 7 columns right and 3 rows down. The remainders wrap it round
                // within 80 × 25: from column 78 it ends at column 5.
                terminal.PushEvent(platform::InputEvent::Mouse(platform::EventKind::MouseDown, x, y, platform::mouse_button::Left));
                terminal.PushEvent(platform::InputEvent::Mouse(platform::EventKind::MouseMove, (x + 7) % 80, (y + 3) % 25, platform::mouse_button::Left));
                terminal.PushEvent(platform::InputEvent::Mouse(platform::EventKind::MouseUp, (x + 7) % 80, (y + 3) % 25, 0));
            } else if (choice == 8) {
                terminal.PushEvent(platform::InputEvent::Mouse(platform::EventKind::MouseWheelDown, x, y, 0));
            } else {
                // Gives 80 to 119 columns and 25 to 34 rows, so the mouse positions above stay on
                // the screen at any size.
                terminal.Resize(80 + static_cast<int>(random() % 40), 25 + static_cast<int>(random() % 10));
            }
        }
        // Run also returns when the random input quits the program, with events still queued; the
        // repeated calls carry on with those.
        for (int run = 0; run < 20; ++run) app.Run();
        const auto& picture = terminal.picture();
        ASSERT_GE(picture.width(), 80);
        // The height is taken from the picture, as a resize may have moved the bottom row.
        std::string status = terminal.RowUtf8(picture.height() - 1);
        // One of these texts has to be in the bottom row, depending on the state the random input
        // ended in.
        bool drawn = status.find("F3 Neu") != std::string::npos || status.find("Verschieben") != std::string::npos ||
                     status.find("zu klein") != std::string::npos;
        EXPECT_TRUE(drawn) << "round " << round << "\n" << Screen(terminal);
    }
}

}  // namespace
}  // namespace yal::tui::testing
