#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/program_run.hpp"
#include "workbench/yal/tests/yal_session.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;

using testing::YalSession;
using testing::WaitForFile;

constexpr const char* kQuietConfiguration = "3\r\ntitel aus\r\n";

// Types a command into the DOS-COMMAND prompt (Alt-C) and sends it.
::testing::AssertionResult EnterDosCommand(YalSession& session, const std::string& command) {
    session.Send("M-c");
    if (!session.WaitFor("DOS-Befehl und evtl. Parameter eingeben"))
        return ::testing::AssertionFailure() << session.Screen();
    session.Type(command);
    session.Send("Enter");
    return ::testing::AssertionSuccess();
}

// The label printer stores the new last serial number while the label file is open in a
// window; saving the window afterwards must not write the old number back.
TEST(YalRealUse, TheLabelPrintersSerialNumberSurvivesSavingTheOpenLabelFile) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory home;
    yal::testing::WriteHostFile(home / "YAL_CONF.CFG", kQuietConfiguration);
    fs::copy_file(fs::path(YAL_SOURCE_DIR) / "demo" / "DEMO.LAB", home / "DEMO.LAB");
    std::string binDir = fs::path(yal::testing::BuiltProgram("markolan")).parent_path().string();
    YalSession session(home.path(), "DEMO.LAB", "-serial",
                        "export PATH='" + binDir + "':$PATH YAL_LPT1='" + (home / "LPT1.PRN").string() + "';");
    ASSERT_TRUE(session.WaitFor("LETZTE SERIENNUMMER ________:100")) << session.Screen();

    ASSERT_TRUE(EnterDosCommand(session, "markolan DEMO.LAB 2"));
    ASSERT_TRUE(session.WaitFor("ANTWORT.DOS")) << session.Screen();
    EXPECT_NE(yal::testing::ReadHostFile(home / "DEMO.LAB").find("LETZTE SERIENNUMMER ________:102"),
              std::string::npos);
    session.Send("M-F3");
    ASSERT_TRUE(session.WaitFor("LETZTE SERIENNUMMER ________:102")) << session.Screen();
    session.Send("F2");
    ASSERT_TRUE(WaitForFile(home / "DEMO.BAK")) << session.Screen();  // the save has happened
    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
    EXPECT_NE(yal::testing::ReadHostFile(home / "DEMO.LAB").find("LETZTE SERIENNUMMER ________:102"),
              std::string::npos);
    EXPECT_NE(yal::testing::ReadHostFile(home / "LPT1.PRN").find("Serien-Nr."), std::string::npos);
}

// A redirected command that asks for input must not hold the workbench behind its wait
// window: the user could never see the question.
TEST(YalRealUse, ARedirectedCommandThatWaitsForInputEnds) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory home;
    yal::testing::WriteHostFile(home / "YAL_CONF.CFG", kQuietConfiguration);
    YalSession session(home.path(), "", "-input");
    ASSERT_TRUE(session.WaitFor("F10")) << session.Screen();
    ASSERT_TRUE(EnterDosCommand(session, "read antwort; echo \"gelesen: $antwort fertig\""));
    ASSERT_TRUE(session.WaitFor("gelesen:  fertig")) << session.Screen();
    EXPECT_EQ(session.Screen().find("Moment bitte"), std::string::npos);
}

// What a DOS command wrote and the workbench's picture belong to the workbench's screen:
// after the end the user sees the screen of before the start.
TEST(YalRealUse, TheScreenOfBeforeTheStartComesBackAfterADosCommand) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory home;
    yal::testing::WriteHostFile(home / "YAL_CONF.CFG", kQuietConfiguration);
    YalSession session(home.path(), "", "-screen", "clear; echo VORHER-MARKE;", "; sleep 60");
    ASSERT_TRUE(session.WaitFor("F10")) << session.Screen();
    ASSERT_TRUE(EnterDosCommand(session, "echo AUSGABE-DES-BEFEHLS"));
    ASSERT_TRUE(session.WaitFor("ANTWORT.DOS")) << session.Screen();
    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
    ASSERT_TRUE(session.WaitUntilGone("F10")) << session.Screen();
    std::string screen = session.Screen();
    EXPECT_NE(screen.find("VORHER-MARKE"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("AUSGABE-DES-BEFEHLS"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("ANTWORT.DOS"), std::string::npos) << screen;
}

// A shutdown (SIGTERM) or a dropped connection (SIGHUP) must give the terminal back and keep
// the unsaved text beside its file; the next start offers it.
class YalEndedFromOutside : public ::testing::TestWithParam<const char*> {};

TEST_P(YalEndedFromOutside, GivesTheTerminalBackAndKeepsTheUnsavedText) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory home;
    yal::testing::WriteHostFile(home / "YAL_CONF.CFG", kQuietConfiguration);
    yal::testing::WriteHostFile(home / "NOTIZ.TXT", "alt\r\n");
    std::string signal = GetParam();
    {
        YalSession session(home.path(), "NOTIZ.TXT", std::string("-") + signal, "stty -g > before.txt;",
                            "; stty -g > after.txt; sleep 60");
        ASSERT_TRUE(session.WaitFor("NOTIZ.TXT")) << session.Screen();
        session.Type("ungesichert ");
        ASSERT_TRUE(session.WaitFor("ungesichert alt")) << session.Screen();
        std::string pid = session.WorkbenchPid();
        ASSERT_FALSE(pid.empty());
        ASSERT_EQ(yal::testing::RunProgram({"/bin/kill", {"-s", signal, pid}, {}, "", {}}).exitCode, 0);
        ASSERT_TRUE(WaitForFile(home / "after.txt")) << session.Screen();
        EXPECT_EQ(session.PaneFormat("#{alternate_on} #{mouse_any_flag} #{mouse_button_flag} #{mouse_sgr_flag}"),
                  "0 0 0 0");
        EXPECT_EQ(yal::testing::ReadHostFile(home / "after.txt"), yal::testing::ReadHostFile(home / "before.txt"));
        EXPECT_NE(yal::testing::ReadHostFile(home / "exit.txt"), "EXIT:0\n");
    }
    EXPECT_EQ(yal::testing::ReadHostFile(home / "NOTIZ.TXT"), "alt\r\n");
    EXPECT_EQ(yal::testing::ReadHostFile(home / "NOTIZ.TXT.RETTUNG"), "ungesichert alt\r\n");

    fs::remove(home / "exit.txt");
    YalSession again(home.path(), "", std::string("-again-") + signal);
    ASSERT_TRUE(again.WaitFor("Gerettete Texte vom letzten Ende:")) << again.Screen();
    again.Send("j");
    ASSERT_TRUE(again.WaitFor("ungesichert alt")) << again.Screen();
}

INSTANTIATE_TEST_SUITE_P(Signals, YalEndedFromOutside, ::testing::Values("TERM", "HUP"));

}  // namespace
}  // namespace yal::workbench
