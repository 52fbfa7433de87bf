/*
 * Opens the help with F1, follows a cross reference by keyboard and closes the window again,
 * reading each page off the tmux screen.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/program_run.hpp"
#include "workbench/yal/tests/yal_session.hpp"

namespace yal::workbench {
namespace {

using testing::YalSession;
using testing::WaitForFile;

TEST(YalInTmux, F1ShowsTheHelpAndTabAndEnterFollowACrossReference) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory home;
    yal::testing::WriteHostFile(home / "YAL_CONF.CFG", "3\r\ntitel aus\r\nC:\\\r\nMAKROS.MAK\r\nMARKOLAN.EXE\r\n*.*\r\nPRN\r\n5\r\n");
    // The test's home starts empty, so the help file from the build directory is put there before
    // yal starts.
    std::filesystem::copy_file(std::string(YAL_BIN_DIR) + "/YAL_HELP.HLP", home / "YAL_HELP.HLP");
    YalSession session(home.path());
    ASSERT_TRUE(session.WaitFor("F10 Menü")) << session.Screen();
    session.Send("F1");
    ASSERT_TRUE(session.WaitFor("YAL - die Werkbank")) << session.Screen();
    EXPECT_NE(session.Screen().find("═ Hilfe ═"), std::string::npos);
    // The first cross reference is selected; Tab selects the second, the menu ≡.
    session.Send("Tab");
    session.Send("Enter");
    // This page belongs to the second reference, so its title shows that Tab moved the selection
    // before Enter followed it.
    ASSERT_TRUE(session.WaitFor("Menü ≡ und über KAMBRI")) << session.Screen();
    // One Escape closes the help, even from a page reached through a reference.
    session.Send("Escape");
    ASSERT_TRUE(session.WaitUntilGone("═ Hilfe ═")) << session.Screen();
    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
    EXPECT_EQ(yal::testing::ReadHostFile(home / "exit.txt"), "EXIT:0\n");
}

}  // namespace
}  // namespace yal::workbench
