#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/program_run.hpp"
#include "workbench/yal/tests/tmux_session.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;

using testing::TmuxSession;
using testing::WaitForFile;

constexpr const char* kQuietConfiguration = "3\r\ntitel aus\r\n";

// The label printer stores the new last serial number while the label file is open in a
// window; saving the window afterwards must not write the old number back.
TEST(YalRealUse, TheLabelPrintersSerialNumberSurvivesSavingTheOpenLabelFile) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory home;
    yal::testing::WriteHostFile(home / "YAL_CONF.CFG", kQuietConfiguration);
    fs::copy_file(fs::path(YAL_SOURCE_DIR) / "demo" / "DEMO.LAB", home / "DEMO.LAB");
    std::string binDir = fs::path(yal::testing::BuiltProgram("markolan")).parent_path().string();
    TmuxSession session(home.path(), "DEMO.LAB", "-serial",
                        "export PATH='" + binDir + "':$PATH YAL_LPT1='" + (home / "LPT1.PRN").string() + "';");
    ASSERT_TRUE(session.WaitFor("LETZTE SERIENNUMMER ________:100")) << session.Screen();

    session.Send("M-c");
    ASSERT_TRUE(session.WaitFor("DOS-Befehl und evtl. Parameter eingeben")) << session.Screen();
    session.Type("markolan DEMO.LAB 2");
    session.Send("Enter");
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
    TmuxSession session(home.path(), "", "-input");
    ASSERT_TRUE(session.WaitFor("F10")) << session.Screen();
    session.Send("M-c");
    ASSERT_TRUE(session.WaitFor("DOS-Befehl und evtl. Parameter eingeben")) << session.Screen();
    session.Type("read antwort; echo \"gelesen: $antwort fertig\"");
    session.Send("Enter");
    ASSERT_TRUE(session.WaitFor("gelesen:  fertig")) << session.Screen();
    EXPECT_EQ(session.Screen().find("Moment bitte"), std::string::npos);
}

// What a DOS command wrote and the workbench's picture belong to the workbench's screen:
// after the end the user sees the screen of before the start.
TEST(YalRealUse, TheScreenOfBeforeTheStartComesBackAfterADosCommand) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory home;
    yal::testing::WriteHostFile(home / "YAL_CONF.CFG", kQuietConfiguration);
    TmuxSession session(home.path(), "", "-screen", "clear; echo VORHER-MARKE;", "; sleep 60");
    ASSERT_TRUE(session.WaitFor("F10")) << session.Screen();
    session.Send("M-c");
    ASSERT_TRUE(session.WaitFor("DOS-Befehl und evtl. Parameter eingeben")) << session.Screen();
    session.Type("echo AUSGABE-DES-BEFEHLS");
    session.Send("Enter");
    ASSERT_TRUE(session.WaitFor("ANTWORT.DOS")) << session.Screen();
    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
    ASSERT_TRUE(session.WaitUntilGone("F10")) << session.Screen();
    std::string screen = session.Screen();
    EXPECT_NE(screen.find("VORHER-MARKE"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("AUSGABE-DES-BEFEHLS"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("ANTWORT.DOS"), std::string::npos) << screen;
}

}  // namespace
}  // namespace yal::workbench
