/*
 * Works out a formula in the workbench's calculator, inside a tmux terminal: the menu behind Alt-O
 * leads to it, and the result is read off the screen. The test waits for each box before typing
 * into it, since early keys would go elsewhere.
 */
#include <gtest/gtest.h>

#include "platform/testing/program_run.hpp"
#include "workbench/yal/tests/yal_session.hpp"

namespace yal::workbench {
namespace {

using testing::YalSession;
using testing::WaitForFile;

TEST(YalInTmux, TheCalculatorFromTheMenuComputesTheHelpTextsExample) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory home;
    yal::testing::WriteHostFile(home / "YAL_CONF.CFG", "3\r\ntitel aus\r\nC:\\\r\nMAKROS.MAK\r\nMARKOLAN.EXE\r\n*.*\r\nPRN\r\n5\r\n");
    YalSession session(home.path());
    ASSERT_TRUE(session.WaitFor("F10 Menü")) << session.Screen();
    session.Send("M-o");
    ASSERT_TRUE(session.WaitFor("Rechner")) << session.Screen();
    session.Type("r");
    ASSERT_TRUE(session.WaitFor("Rechner ══ H = Hilfe")) << session.Screen();
    // 2*Pi*1234 is about 7753.45, and the text expected below is its reciprocal, 0.0001289748, so
    // the closing K works on the finished product.
    session.Type("2*Pi*1234=K");
    ASSERT_TRUE(session.WaitFor(" 0.0001289748 ")) << session.Screen();
    session.Send("M-F3");
    ASSERT_TRUE(session.WaitUntilGone("Rechner ══ H = Hilfe")) << session.Screen();
    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
    EXPECT_EQ(yal::testing::ReadHostFile(home / "exit.txt"), "EXIT:0\n");
}

}  // namespace
}  // namespace yal::workbench
