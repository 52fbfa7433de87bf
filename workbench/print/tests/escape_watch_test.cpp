/*
 * Checks EscapeWatch on a headless terminal: what one look takes from the waiting keys, how the
 * interval limits the looks, and how a request to end the program counts as a stop. An interval of
 * zero lets each call look at once; an hour keeps the call in the second test from looking at all.
 */
#include <gtest/gtest.h>

#include "platform/terminal/headless_terminal.hpp"
#include "platform/terminal/input_event.hpp"
#include "tui/program.hpp"
#include "workbench/print/escape_watch.hpp"

namespace yal::workbench {
namespace {

TEST(EscapeWatch, ReadsWaitingKeysWithoutWaitingAndAnswersForEscOnly) {
    platform::HeadlessTerminal terminal;
    tui::Program program(terminal);
    EscapeWatch watch(&program, std::chrono::milliseconds(0));
    EXPECT_FALSE(watch.Pressed());
    terminal.PushKey('a');
    terminal.PushKey(platform::key::Esc);
    EXPECT_FALSE(watch.Pressed());  // the a is read and dropped
    EXPECT_TRUE(watch.Pressed());
    EXPECT_FALSE(watch.Pressed());
}

TEST(EscapeWatch, LooksOnlyOncePerInterval) {
    platform::HeadlessTerminal terminal;
    tui::Program program(terminal);
    EscapeWatch watch(&program, std::chrono::hours(1));
    terminal.PushKey(platform::key::Esc);
    // The interval already runs from the watch's creation, so the Esc stays queued for the program
    // to read next.
    EXPECT_FALSE(watch.Pressed());
    EXPECT_TRUE(program.ReadWaitingKey() == platform::key::Esc);
    EXPECT_FALSE(program.ReadWaitingKey());
}

TEST(EscapeWatch, AnEndRequestStopsTheJobAndStaysForTheEventLoop) {
    platform::HeadlessTerminal terminal;
    tui::Program program(terminal);
    EscapeWatch watch(&program, std::chrono::milliseconds(0));
    platform::InputEvent end;
    end.kind = platform::EventKind::EndRequest;
    terminal.PushEvent(end);
    EXPECT_TRUE(watch.Pressed());
    EXPECT_TRUE(program.endRequested());
    EXPECT_TRUE(watch.Pressed());
}

}  // namespace
}  // namespace yal::workbench
