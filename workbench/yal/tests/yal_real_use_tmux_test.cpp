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

}  // namespace
}  // namespace yal::workbench
