/*
 * Takes one file through the directory and file manager: copy, rename, delete. The steps build on
 * each other, since the renamed file is the one deleted and the copy must outlive it. The screen
 * shows when a prompt is ready, while the host's file system shows whether the operation took
 * place. The tree cache is checked twice, once while the manager is open and once after yal has
 * ended.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/program_run.hpp"
#include "workbench/yal/tests/yal_session.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;

using testing::YalSession;
using testing::WaitForFile;

// Datei → Disk/Verzeichnis/DateiManager: a directory found by typing its name, its files
// listed with Space, a file copied into another directory, renamed and deleted; Alt-X
// takes the tree cache with it.
TEST(YalInTmux, AFileIsCopiedRenamedAndDeletedInTheFileManager) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory home;
    yal::testing::WriteHostFile(home / "YAL_CONF.CFG", "3\r\ntitel aus\r\n\r\nMAKROS.MAK\r\nMARKOLAN.EXE\r\n*.*\r\nPRN\r\n5\r\n");
    fs::create_directories(home / "daten");
    fs::create_directories(home / "archiv");
    // 29 characters and the CR and LF make the 31 bytes that the manager shows behind the path.
    yal::testing::WriteHostFile(home / "daten" / "brief.txt", "Sehr geehrte Damen und Herren\r\n");
    YalSession session(home.path(), "", "-manager");
    ASSERT_TRUE(session.WaitFor("F10 Menü")) << session.Screen();

    session.Send("M-d");
    ASSERT_TRUE(session.WaitFor("Disk/Verzeichnis/DateiManager")) << session.Screen();
    session.Send("v");
    ASSERT_TRUE(session.WaitFor("Verzeichnis- und Datei-Manager")) << session.Screen();
    EXPECT_TRUE(fs::exists(home / "WUX_TREE.INI")) << "the scan is cached";
    // The two letters are enough to reach daten, as the other directory made here is archiv.
    session.Type("da");
    ASSERT_TRUE(session.WaitFor("C:\\daten")) << session.Screen();
    session.Send("Space");
    // The list pads the name to eight places and adds a blank before the extension: brief gets
    // four blanks here, antwort two further down.
    ASSERT_TRUE(session.WaitFor("brief    txt")) << session.Screen();
    ASSERT_TRUE(session.WaitFor("C:\\daten\\brief.txt <31>")) << session.Screen();

    session.Send("M-k");
    ASSERT_TRUE(session.WaitFor("Kopiere  C:\\daten\\brief.txt  nach")) << session.Screen();
    // The target is a directory, so the copy keeps the name brief.txt.
    session.Type("C:\\archiv\\");
    session.Send("Enter");
    ASSERT_TRUE(WaitForFile(home / "archiv" / "brief.txt")) << session.Screen();
    EXPECT_EQ(yal::testing::ReadHostFile(home / "archiv" / "brief.txt"), "Sehr geehrte Damen und Herren\r\n");
    ASSERT_TRUE(session.WaitFor("Verzeichnis- und Datei-Manager")) << "the manager comes back\n" << session.Screen();

    // After the copy the directory is picked and its files are listed anew before the rename.
    session.Type("da");
    session.Send("Space");
    ASSERT_TRUE(session.WaitFor("brief    txt")) << session.Screen();
    session.Send("M-n");
    ASSERT_TRUE(session.WaitFor("umbenennen / verschieben nach")) << session.Screen();
    session.Type("antwort.txt");
    session.Send("Enter");
    ASSERT_TRUE(WaitForFile(home / "daten" / "antwort.txt")) << session.Screen();
    // With the new name already there, the old one must be gone: the file was moved, not copied.
    EXPECT_FALSE(fs::exists(home / "daten" / "brief.txt"));
    ASSERT_TRUE(session.WaitFor("antwort  txt")) << session.Screen();

    // No new choice is made here: the delete falls on antwort.txt, the file just renamed.
    session.Send("M-l");
    ASSERT_TRUE(session.WaitFor("wirklich löschen ?")) << session.Screen();
    session.Send("Enter");
    ASSERT_TRUE(session.WaitFor("Verzeichnis- und Datei-Manager")) << session.Screen();
    // The manager's title can be on the screen before the file is gone, so the disk is polled for
    // up to about five seconds.
    for (int i = 0; i < 100 && fs::exists(home / "daten" / "antwort.txt"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(home / "daten" / "antwort.txt"));
    EXPECT_TRUE(fs::exists(home / "archiv" / "brief.txt"));

    session.Send("Escape");
    ASSERT_TRUE(session.WaitUntilGone("Verzeichnis- und Datei-Manager")) << session.Screen();
    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
    EXPECT_EQ(yal::testing::ReadHostFile(home / "exit.txt"), "EXIT:0\n");
    EXPECT_FALSE(fs::exists(home / "WUX_TREE.INI"));
}

}  // namespace
}  // namespace yal::workbench
