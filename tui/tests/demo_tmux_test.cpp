/*
 * Runs the built demonstration program inside tmux and checks the characters a real terminal ends
 * up with. The session object starts the program, sends keys and polls the captured screen. The
 * program runs in a process of its own, so a test has to wait for a text to appear before it sends
 * the keys that depend on it. The test is skipped where tmux is not installed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/testing/program_run.hpp"

namespace yal::tui {
namespace {

using yal::testing::BuiltProgram;
using yal::testing::ReadHostFile;
using yal::testing::RunShell;
using yal::testing::TemporaryDirectory;
using yal::testing::ToolAvailable;

// The demonstration program in a real terminal: a tmux session of 80 × 25 on a private
// server, driven with send-keys and read back with capture-pane.
class TmuxSession {
public:
    // The process id in the socket name keeps test processes running at the same time off each
    // other's server.
    TmuxSession() : socket_("yaltui" + std::to_string(::getpid())) {}
    // Runs also when a failed ASSERT leaves the test early, so no server stays behind.
    ~TmuxSession() { RunShell(Tmux() + " kill-server 2>/dev/null"); }

    // Puts the command between single quotes for the shell, so it must not contain one itself.
    // True means that tmux created the session, not that the program has drawn anything yet.
    bool Start(const std::string& command) {
        return RunShell(Tmux() + " new-session -d -s demo -x 80 -y 25 '" + command + "'") == 0;
    }
    void Send(const std::string& keys) { RunShell(Tmux() + " send-keys -t demo " + keys); }
    // Goes through a file, as RunShell gives back only a status. A failed capture yields an empty
    // string, which WaitFor treats like a screen without the text and simply tries again.
    std::string Capture() {
        std::string file = (dir_ / "screen.txt").string();
        if (RunShell(Tmux() + " capture-pane -p -t demo > " + file + " 2>/dev/null") != 0) return {};
        return ReadHostFile(file);
    }
    // Waits until the screen shows the text (or says no after a few seconds).
    bool WaitFor(const std::string& text) {
        // 400 tries with pauses of 50 ms add up to 20 seconds, plus the time the captures take.
        for (int i = 0; i < 400; ++i) {
            if (Capture().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // The program is the session's own command, so tmux drops the session when the program exits
    // and has-session then fails.
    bool WaitForEnd() {
        for (int i = 0; i < 400; ++i) {
            if (RunShell(Tmux() + " has-session -t demo 2>/dev/null") != 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

private:
    std::string Tmux() const { return "tmux -L " + socket_; }
    std::string socket_;
    TemporaryDirectory dir_;
};

TEST(DemoInTmux, MenusWindowsAndDialogsWorkInARealTerminal) {
    if (!ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    TmuxSession tmux;
    ASSERT_TRUE(tmux.Start(BuiltProgram("tuidemo")));
    ASSERT_TRUE(tmux.WaitFor("F10 Menü")) << tmux.Capture();
    EXPECT_NE(tmux.Capture().find("Datei  Fenster  Optionen"), std::string::npos);

    tmux.Send("F3");
    ASSERT_TRUE(tmux.WaitFor("Fenster 1")) << tmux.Capture();
    EXPECT_NE(tmux.Capture().find("╔═[■]"), std::string::npos);

    // F10 goes to the menu bar, Right moves from Datei to Fenster, and Enter opens that menu.
    tmux.Send("F10 Right Enter");
    ASSERT_TRUE(tmux.WaitFor("Nebeneinander")) << tmux.Capture();
    tmux.Send("Escape");

    tmux.Send("F4");
    ASSERT_TRUE(tmux.WaitFor("Alle Bedienelemente")) << tmux.Capture();
    // With -l tmux sends the characters literally instead of looking the word up as a key name.
    tmux.Send("-l Grüße");
    ASSERT_TRUE(tmux.WaitFor("Grüße")) << tmux.Capture();
    EXPECT_NE(tmux.Capture().find("[ ] Laut"), std::string::npos);
    // Tab leaves the input line for the check boxes, where Space sets the first one.
    tmux.Send("Tab Space");
    ASSERT_TRUE(tmux.WaitFor("[X] Laut")) << tmux.Capture();
    tmux.Send("Enter");
    ASSERT_TRUE(tmux.WaitFor("F10 Menü"));

    // Alt-X asks before it ends the program, as a window is still open; j answers yes.
    tmux.Send("M-x");
    ASSERT_TRUE(tmux.WaitFor("Fenster wirklich schließen?")) << tmux.Capture();
    tmux.Send("j");
    EXPECT_TRUE(tmux.WaitForEnd()) << tmux.Capture();
}

}  // namespace
}  // namespace yal::tui
