#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/testing/program_run.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;
using yal::testing::RunProgram;

// The real yal in a real terminal: a detached tmux session of 80 × 25 on a socket of its own.
class TmuxSession {
public:
    explicit TmuxSession(const fs::path& home) : socket_("yal-test-" + home.filename().string()) {
        std::string command = "cd '" + home.string() + "' && YAL_HOME='" + home.string() + "/' YAL_DRIVE_C='" +
                              home.string() + "' '" + yal::testing::BuiltProgram("yal") + "'; echo \"EXIT:$?\" > exit.txt";
        Tmux({"-f", "/dev/null", "new-session", "-d", "-x", "80", "-y", "25", "-s", "yal", command});
    }
    ~TmuxSession() { Tmux({"kill-server"}); }

    std::string Screen() { return Tmux({"capture-pane", "-p", "-t", "yal"}); }
    void Send(const std::string& keys) { Tmux({"send-keys", "-t", "yal", keys}); }
    // Waits up to five seconds for the text to appear on the screen.
    bool WaitFor(const std::string& text, bool shown = true) {
        for (int i = 0; i < 100; ++i) {
            if ((Screen().find(text) != std::string::npos) == shown) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    bool WaitUntilGone(const std::string& text) { return WaitFor(text, false); }

private:
    std::string Tmux(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"-L", socket_});
        return RunProgram({TmuxPath(), arguments, {{"TERM", "xterm-256color"}}, "", {}}).output;
    }
    static std::string TmuxPath() {
        std::string path = RunProgram({"/bin/sh", {"-c", "command -v tmux"}, {}, "", {}}).output;
        while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
        return path;
    }
    std::string socket_;
};

bool WaitForFile(const fs::path& path) {
    for (int i = 0; i < 100 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return fs::exists(path);
}

TEST(YalInTmux, OpensAMenuTogglesAnOptionAndQuitsWithAltX) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory home;
    yal::testing::WriteHostFile(home / "SEKTORIX.DAT", "work");
    yal::testing::WriteHostFile(home / "WUX_TREE.INI", "tree");
    TmuxSession session(home.path());

    ASSERT_TRUE(session.WaitFor("Version  2.38")) << session.Screen();
    EXPECT_NE(session.Screen().find("≡  MATRIXEL  LABEL  Datei  Block  Suchen  Fenster  Optionen  Hilfe"),
              std::string::npos);
    EXPECT_NE(session.Screen().find("F1  Ctrl-F1 Hilfe  F2 Sich  F3 Text"), std::string::npos);
    session.Send("Enter");
    ASSERT_TRUE(session.WaitFor("den richtigen Druckertyp - 9 oder 24 Nadeln - ein.")) << session.Screen();
    session.Send("Enter");
    ASSERT_TRUE(session.WaitUntilGone("INFORMATION")) << session.Screen();

    // Alt-E opens MATRIXEL; Enter toggles the editing mode and the menu opens again on it.
    session.Send("M-e");
    ASSERT_TRUE(session.WaitFor("Editiermodus                Text")) << session.Screen();
    session.Send("Enter");
    ASSERT_TRUE(session.WaitFor("Editiermodus                Font")) << session.Screen();
    EXPECT_NE(session.Screen().find("Maske anlegen u. laden"), std::string::npos);

    session.Send("Escape");
    ASSERT_TRUE(session.WaitUntilGone("Maske anlegen u. laden")) << session.Screen();
    session.Send("Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
    EXPECT_EQ(yal::testing::ReadHostFile(home / "exit.txt"), "EXIT:0\n");
    EXPECT_FALSE(fs::exists(home / "SEKTORIX.DAT"));
    EXPECT_FALSE(fs::exists(home / "WUX_TREE.INI"));
}

}  // namespace
}  // namespace yal::workbench
