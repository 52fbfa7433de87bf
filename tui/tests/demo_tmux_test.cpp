/*
 * Runs the built demonstration program in a tmux session and drives it by key names, checking the
 * text on the screen. The steps build on each other in one session: window, menu, dialog, then the
 * confirmed exit. The process id in the session name keeps simultaneous runs apart.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/testing/program_run.hpp"
#include "platform/testing/tmux_session.hpp"

namespace yal::tui {
namespace {

using yal::testing::BuiltProgram;
using yal::testing::TmuxSession;
using yal::testing::ToolAvailable;

TEST(DemoInTmux, MenusWindowsAndDialogsWorkInARealTerminal) {
    if (!ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    // The demonstration program on a tmux server of its own.
    TmuxSession tmux("yaltui" + std::to_string(::getpid()), "'" + BuiltProgram("tuidemo") + "'");
    ASSERT_TRUE(tmux.started());
    // The program draws in its own process, so each step waits for its text before the next keys
    // are sent.
    ASSERT_TRUE(tmux.WaitFor("F10 Menü")) << tmux.Screen();
    EXPECT_NE(tmux.Screen().find("Datei  Fenster  Optionen"), std::string::npos);

    tmux.Send("F3");
    ASSERT_TRUE(tmux.WaitFor("Fenster 1")) << tmux.Screen();
    EXPECT_NE(tmux.Screen().find("╔═[■]"), std::string::npos);

    tmux.Send({"F10", "Right", "Enter"});
    ASSERT_TRUE(tmux.WaitFor("Nebeneinander")) << tmux.Screen();
    tmux.Send("Escape");

    tmux.Send("F4");
    ASSERT_TRUE(tmux.WaitFor("Alle Bedienelemente")) << tmux.Screen();
    // The umlaut and the ß check that characters beyond ASCII survive input and display.
    tmux.Type("Grüße");
    ASSERT_TRUE(tmux.WaitFor("Grüße")) << tmux.Screen();
    EXPECT_NE(tmux.Screen().find("[ ] Laut"), std::string::npos);
    tmux.Send({"Tab", "Space"});
    ASSERT_TRUE(tmux.WaitFor("[X] Laut")) << tmux.Screen();
    tmux.Send("Enter");
    ASSERT_TRUE(tmux.WaitFor("F10 Menü"));

    // M-x is tmux's name for Alt-X; the j then answers the question with yes.
    tmux.Send("M-x");
    ASSERT_TRUE(tmux.WaitFor("Fenster wirklich schließen?")) << tmux.Screen();
    tmux.Send("j");
    EXPECT_TRUE(tmux.WaitForEnd()) << tmux.Screen();
}

}  // namespace
}  // namespace yal::tui
