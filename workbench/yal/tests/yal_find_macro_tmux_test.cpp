/*
 * Changes a label file by search and replace with a question at each match, then puts a macro's
 * text at its top. Both changes are made in one editor window and reach the disk with a single F2,
 * so one comparison of the saved file covers them together. The macro comes from a MAKROS.MAK that
 * the test writes before yal starts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/testing/program_run.hpp"
#include "workbench/yal/tests/yal_session.hpp"

namespace yal::workbench {
namespace {

using testing::YalSession;
using testing::WaitForFile;

// Looks at the file about every 50 milliseconds, for some five seconds, until it equals the wanted
// text. It returns what the file holds at the end, not a yes or no, so a failed comparison prints
// the actual content.
std::string WaitForContent(const std::filesystem::path& file, const std::string& wanted) {
    for (int i = 0; i < 100 && yal::testing::ReadHostFile(file) != wanted; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return yal::testing::ReadHostFile(file);
}

TEST(YalInTmux, ReplacesWithConfirmationInALabelFileAndInsertsAMacro) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory home;
    yal::testing::WriteHostFile(home / "YAL_CONF.CFG", "3\r\ntitel aus\r\nC:\\\r\nMAKROS.MAK\r\nMARKOLAN.EXE\r\n*.*\r\nPRN\r\n5\r\n");
    // The s in quotes is the key pressed after F9. SERIENNUMMER 5 and a line break reach the text;
    // the characters # and < do not.
    yal::testing::WriteHostFile(home / "MAKROS.MAK", "\"s\"SERIENNUMMER 5#<\r\n");
    yal::testing::WriteHostFile(home / "ETIKETT.LAB", "Typ A\r\nTyp B\r\nTyp C\r\n");
    YalSession session(home.path(), "ETIKETT.LAB");
    ASSERT_TRUE(session.WaitFor("C:\\ETIKETT.LAB")) << session.Screen();

    session.Send("C-F8");
    ASSERT_TRUE(session.WaitFor("Suchen und Ersetzen")) << session.Screen();
    session.Type("Typ");
    session.Send("Tab");
    session.Type("Art");
    session.Send("M-a");  // "Alle ersetzen"; the question is on already
    ASSERT_TRUE(session.WaitFor("[X] Alle ersetzen")) << session.Screen();
    session.Send("Enter");
    ASSERT_TRUE(session.WaitFor("Ersetzen?")) << session.Screen();
    session.Type("j");
    ASSERT_TRUE(session.WaitFor("Art A")) << session.Screen();
    // The n passes over Typ B and leaves nothing new in the text to wait for, so the j for Typ C
    // follows at once.
    session.Type("n");
    session.Type("j");
    ASSERT_TRUE(session.WaitFor("Art C")) << session.Screen();
    ASSERT_TRUE(session.WaitUntilGone("Ersetzen?")) << session.Screen();
    EXPECT_NE(session.Screen().find("Typ B"), std::string::npos);

    // Back to the top of the file, because the macro's line is expected before Art A.
    session.Send("C-PPage");
    session.Send("F9");
    ASSERT_TRUE(session.WaitFor("Erwarte eine Makrotaste....")) << session.Screen();
    EXPECT_NE(session.Screen().find("Sie wählten die Makrodatei: MAKROS.MAK"), std::string::npos);
    session.Type("s");
    ASSERT_TRUE(session.WaitFor("SERIENNUMMER 5")) << session.Screen();
    session.Send("F2");
    EXPECT_EQ(WaitForContent(home / "ETIKETT.LAB", "SERIENNUMMER 5\r\nArt A\r\nTyp B\r\nArt C\r\n"),
              "SERIENNUMMER 5\r\nArt A\r\nTyp B\r\nArt C\r\n");
    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
    EXPECT_EQ(yal::testing::ReadHostFile(home / "exit.txt"), "EXIT:0\n");
}

}  // namespace
}  // namespace yal::workbench
