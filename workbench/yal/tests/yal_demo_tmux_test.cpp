// The README's first print in the workbench, as a newcomer follows it: scripts/demo.sh makes
// the demo directory and starts yal in it, and the keys the README names print the demo
// letter through the German driver into LPT1.PRN. The steps it named before ("F3, br in the
// file list, Alt-P") typed the letters into the name line and failed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/testing/program_run.hpp"
#include "platform/testing/tmux_session.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;

bool WaitForBytes(const fs::path& path, const std::string& bytes) {
    for (int i = 0; i < 400; ++i) {
        if (fs::exists(path) && yal::testing::ReadHostFile(path).find(bytes) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(YalDemoInTmux, TheReadmesDemoPrintPrintsTheLetter) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory scratch;
    const fs::path demo = scratch / "demo-home";
    const fs::path exitFile = scratch / "exit.txt";
    std::string command = "YAL_BUILD_DIR='" + fs::path(YAL_BIN_DIR).parent_path().string() + "' YAL_DEMO_DIR='" +
                          demo.string() + "' '" + std::string(YAL_SOURCE_DIR) + "/scripts/demo.sh'; echo \"EXIT:$?\" > '" +
                          (scratch / "exit.part").string() + "'; mv '" + (scratch / "exit.part").string() + "' '" +
                          exitFile.string() + "'";
    yal::testing::TmuxSession session("yal-demo-" + scratch.path().filename().string(), command);
    ASSERT_TRUE(session.started());
    // Enter twice: the About box and the note on the printer type.
    ASSERT_TRUE(session.WaitFor("YAL-Werkstatt")) << session.Screen();
    session.Send("Enter");
    ASSERT_TRUE(session.WaitFor("Druckertyp - 9 oder 24 Nadeln")) << session.Screen();
    session.Send("Enter");
    ASSERT_TRUE(session.WaitUntilGone("Druckertyp - 9 oder 24 Nadeln")) << session.Screen();
    // F3, Alt-D, br, Alt-P, Enter.
    session.Send("F3");
    ASSERT_TRUE(session.WaitFor("Datei-Manager")) << session.Screen();
    session.Send("M-d");
    session.Type("br");
    session.Send("M-p");
    ASSERT_TRUE(session.WaitFor("drucken ?")) << session.Screen();
    EXPECT_NE(session.Screen().find("C:\\BRIEF.TXT"), std::string::npos) << session.Screen();
    session.Send("Enter");
    // "<FETT>Schlosserei Müller": bold on, then ü through the German character set.
    EXPECT_TRUE(WaitForBytes(demo / "LPT1.PRN", "\x1b" "ESchlosserei M\x1bR\x02}\x1bR")) << session.Screen();
    ASSERT_TRUE(session.WaitUntilGone("drucken ?")) << session.Screen();
    session.Send("M-x");
    ASSERT_TRUE(yal::testing::WaitForFile(exitFile)) << session.Screen();
    EXPECT_EQ(yal::testing::ReadHostFile(exitFile), "EXIT:0\n");
}

}  // namespace
}  // namespace yal::workbench
