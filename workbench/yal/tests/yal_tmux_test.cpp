/*
 * Drives the built yal through a tmux terminal, sending keys and reading the screen back as text.
 * Each test works in its own temporary home and skips where tmux is missing. Keys go out only
 * after an expected text has appeared or gone, so a slow start or redraw doesn't swallow them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/testing/program_run.hpp"
#include "workbench/yal/tests/yal_session.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;

using testing::YalSession;
using testing::WaitForFile;

TEST(YalInTmux, OpensAMenuTogglesAnOptionAndQuitsWithAltX) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory home;
    // Both files are planted before the start, so their absence at the end shows that the run
    // removed them.
    yal::testing::WriteHostFile(home / "SEKTORIX.DAT", "work");
    yal::testing::WriteHostFile(home / "WUX_TREE.INI", "tree");
    YalSession session(home.path());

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
    // A terminal sends Alt-X as Escape followed by x, so the pause keeps the lone Escape from
    // running into it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
    EXPECT_EQ(yal::testing::ReadHostFile(home / "exit.txt"), "EXIT:0\n");
    EXPECT_FALSE(fs::exists(home / "SEKTORIX.DAT"));
    EXPECT_FALSE(fs::exists(home / "WUX_TREE.INI"));
}

// A child that leaves the terminal's line settings changed must not change what the user
// gets back when the workbench ends.
TEST(YalInTmux, TheTerminalSettingsOfTheStartComeBackAtTheEndAfterAChildChangedThem) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory home;
    yal::testing::WriteHostFile(home / "YAL_CONF.CFG", "3\r\ntitel aus\r\n");
    // The command line is pasted together as text: the first snippet must end in a semicolon and
    // the second begin with one.
    YalSession session(home.path(), "", "-stty", "stty -g > before.txt;", "; stty -g > after.txt");
    ASSERT_TRUE(session.WaitFor("F10")) << session.Screen();
    session.Send("M-c");
    ASSERT_TRUE(session.WaitFor("DOS-Befehl und evtl. Parameter eingeben")) << session.Screen();
    session.Type("stty -echo -icanon");
    session.Send("Enter");
    ASSERT_TRUE(session.WaitFor("ANTWORT.DOS")) << session.Screen();
    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "after.txt")) << session.Screen();
    // The shell creates after.txt before stty writes to it, so the file can exist while still
    // empty; the pause gives stty time to finish.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // stty -g prints the settings as one string, so equal text means equal settings.
    EXPECT_EQ(yal::testing::ReadHostFile(home / "after.txt"), yal::testing::ReadHostFile(home / "before.txt"));
}

}  // namespace
}  // namespace yal::workbench
