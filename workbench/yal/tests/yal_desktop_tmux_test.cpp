/*
 * Follows one small text file through two runs of the workbench in the same home directory. The
 * first run creates the file, saves it and the desktop, and ends; the second is given no file name
 * and has to find the window again through YAL_EDIT.DSK. A further edit then shows what a second
 * save leaves in the backup.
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

TEST(YalInTmux, AnEditedFileIsSavedAndTheDesktopComesBackAtTheNextStart) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory home;
    yal::testing::WriteHostFile(home / "YAL_CONF.CFG", "3\r\ntitel aus\r\nC:\\\r\nMAKROS.MAK\r\nMARKOLAN.EXE\r\n*.*\r\nPRN\r\n5\r\n");
    {
        // The first session has a block of its own, so its object is gone before the second starts
        // on the same home.
        YalSession session(home.path(), "NOTIZ.TXT");
        ASSERT_TRUE(session.WaitFor("C:\\NOTIZ.TXT")) << session.Screen();
        session.Type("Hallo Werkstatt");
        ASSERT_TRUE(session.WaitFor("Hallo Werkstatt")) << session.Screen();
        session.Send("F2");
        ASSERT_TRUE(WaitForFile(home / "NOTIZ.TXT")) << session.Screen();
        EXPECT_EQ(yal::testing::ReadHostFile(home / "NOTIZ.TXT"), "Hallo Werkstatt");
        session.Send("M-o");
        ASSERT_TRUE(session.WaitFor("Speichern Desktop")) << session.Screen();
        session.Send("s");
        ASSERT_TRUE(session.WaitUntilGone("Speichern Desktop")) << session.Screen();
        session.Send("M-x");
        ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
    }
    EXPECT_EQ(yal::testing::ReadHostFile(home / "exit.txt"), "EXIT:0\n");
    EXPECT_EQ(yal::testing::ReadHostFile(home / "YAL_EDIT.DSK"), "\r\nNOTIZ.TXT\r\n");
    // The wait at the end looks for exit.txt again; the first run's file would satisfy it before
    // the second yal has ended.
    fs::remove(home / "exit.txt");

    // Without arguments the desktop file opens the window again, with the saved text.
    YalSession session(home.path(), "", "-2");
    ASSERT_TRUE(session.WaitFor("C:\\NOTIZ.TXT")) << session.Screen();
    ASSERT_TRUE(session.WaitFor("Hallo Werkstatt")) << session.Screen();
    session.Send("End");
    session.Type("!");
    session.Send("F2");
    // NOTIZ.TXT exists since the first run, so its presence says nothing about this save. The
    // content is polled instead, for about five seconds.
    for (int i = 0; i < 100 && yal::testing::ReadHostFile(home / "NOTIZ.TXT") != "Hallo Werkstatt!"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(yal::testing::ReadHostFile(home / "NOTIZ.TXT"), "Hallo Werkstatt!");
    // The backup holds the text as it was before this save, without the exclamation mark.
    EXPECT_EQ(yal::testing::ReadHostFile(home / "NOTIZ.BAK"), "Hallo Werkstatt");
    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
    EXPECT_EQ(yal::testing::ReadHostFile(home / "exit.txt"), "EXIT:0\n");
}

}  // namespace
}  // namespace yal::workbench
