/*
 * Opens a file from the file list and saves the changed text under a new name, checking both files
 * on disk. One session does it all, and each step waits for its dialog, window title or text
 * before the next keys follow.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/program_run.hpp"
#include "workbench/yal/tests/yal_session.hpp"

namespace yal::workbench {
namespace {

using testing::YalSession;
using testing::WaitForFile;

// F3, a few letters typed in the file list, Enter: the file opens; after an edit, Alt-F2
// saves it under another name through the same dialog.
TEST(YalInTmux, AFileIsPickedInTheListEditedAndSavedUnderAnotherName) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory home;
    yal::testing::WriteHostFile(home / "YAL_CONF.CFG", "3\r\ntitel aus\r\nC:\\\r\nMAKROS.MAK\r\nMARKOLAN.EXE\r\n*.*\r\nPRN\r\n5\r\n");
    // Both names begin with A, so the second letter typed into the list has to tell them apart.
    yal::testing::WriteHostFile(home / "ANGEBOT.TXT", "Angebot\r\n");
    yal::testing::WriteHostFile(home / "AUFTRAG.TXT", "Auftrag\r\n");
    YalSession session(home.path(), "", "-dialog");
    ASSERT_TRUE(session.WaitFor("F10 Menü")) << session.Screen();
    session.Send("F3");
    ASSERT_TRUE(session.WaitFor("Datei-Manager")) << session.Screen();
    session.Send("M-d");
    session.Type("au");
    // The 9 is the file's size: seven letters of Auftrag and the CR and LF.
    ASSERT_TRUE(session.WaitFor("AUFTRAG.TXT  9 ")) << session.Screen();
    session.Send("Enter");
    ASSERT_TRUE(session.WaitFor("C:\\AUFTRAG.TXT")) << session.Screen();
    ASSERT_TRUE(session.WaitFor("Auftrag")) << session.Screen();
    // The cursor stands at the start of the opened file, so the typed word comes before the old
    // text.
    session.Type("Neuer ");
    ASSERT_TRUE(session.WaitFor("Neuer Auftrag")) << session.Screen();
    session.Send("M-F2");
    ASSERT_TRUE(session.WaitFor("Speichern als")) << session.Screen();
    session.Type("KOPIE.TXT");
    session.Send("Enter");
    ASSERT_TRUE(WaitForFile(home / "KOPIE.TXT")) << session.Screen();
    // The window has taken the new name.
    ASSERT_TRUE(session.WaitFor("C:\\KOPIE.TXT")) << session.Screen();
    EXPECT_EQ(yal::testing::ReadHostFile(home / "KOPIE.TXT"), "Neuer Auftrag\r\n");
    // The edit went into the copy alone; the file it was opened from keeps its old text.
    EXPECT_EQ(yal::testing::ReadHostFile(home / "AUFTRAG.TXT"), "Auftrag\r\n");
    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
    EXPECT_EQ(yal::testing::ReadHostFile(home / "exit.txt"), "EXIT:0\n");
}

}  // namespace
}  // namespace yal::workbench
