/*
 * Gives tests a complete program whose keyboard, mouse and screen live in memory. A test first
 * queues its input with the helpers, then calls Run, which returns once the script is used up, and
 * last reads characters and attributes from the terminal. Input queued after a Run is taken by the
 * next one.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/terminal/headless_terminal.hpp"
#include "platform/terminal/input_event.hpp"
#include "tui/demo/demo_app.hpp"
#include "tui/tests/screen_text.hpp"

namespace yal::tui::testing {

namespace key = platform::key;

// The demonstration program on a headless 80 × 25 screen, run over a scripted input.
class DemoTest : public ::testing::Test {
protected:
    DemoTest() {
        // Otherwise the event loop would go on waiting after the last scripted event.
        app.SetEndWhenInputRunsOut(true);
        // Scripted clicks follow each other at once, so two at one place would count as a double
        // click.
        app.SetDoubleClickInterval(std::chrono::milliseconds(0));
        app.Init();
    }

    void Keys(std::initializer_list<std::uint16_t> codes) {
        for (auto code : codes) terminal.PushKey(code);
    }
    void ShiftKey(std::uint16_t code) { terminal.PushKey(code, platform::shift::LeftShift); }
    void Type(std::string_view text) { terminal.Type(text); }
    void MouseDown(int x, int y) {
        terminal.PushEvent(platform::InputEvent::Mouse(platform::EventKind::MouseDown, x, y, platform::mouse_button::Left));
    }
    void MouseMove(int x, int y) {
        terminal.PushEvent(platform::InputEvent::Mouse(platform::EventKind::MouseMove, x, y, platform::mouse_button::Left));
    }
    void MouseUp(int x, int y) {
        terminal.PushEvent(platform::InputEvent::Mouse(platform::EventKind::MouseUp, x, y, 0));
    }
    void Click(int x, int y) {
        MouseDown(x, y);
        MouseUp(x, y);
    }
    void Run() { app.Run(); }

    std::string Row(int row) const { return terminal.RowUtf8(row); }
    // Text takes the row first, unlike this helper and Attr.
    std::string At(int column, int row, int length) const { return Text(terminal, row, column, length); }
    std::uint8_t AttrAt(int column, int row) const { return Attr(terminal, column, row); }
    bool ScreenHas(std::string_view utf8) const { return Screen(terminal).find(utf8) != std::string::npos; }
    std::string Dump() const { return Screen(terminal); }

    // Must be declared before app, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    platform::HeadlessTerminal terminal{80, 25};
    demo::DemoApp app{terminal};
};

}  // namespace yal::tui::testing
