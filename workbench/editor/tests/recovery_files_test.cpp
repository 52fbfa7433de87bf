#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files/dos_path.hpp"
#include "platform/terminal/input_event.hpp"
#include "platform/testing/writer_faults.hpp"
#include "workbench/editor/recovery_files.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;
namespace key = platform::key;

class RecoveryFiles : public testing::ConfiguredWorkbench {
protected:
    int RunUntilEnded(const std::vector<std::string>& arguments) {
        WriteConfiguration();
        MakeApplication();
        return RunWorkbench(*app, arguments);
    }
};

// A hang-up on a full disk once left nine empty DEMO.LAB.RETTUNG … RETTUNG9 beside the text.
// The disk is one whose files can still be made but not filled, as a full ext4 is: the
// stand-in without a mount, where every write beyond nothing fails.
TEST_F(RecoveryFiles, ARecoveryFileThatCannotBeWrittenWholeIsRemovedAgain) {
    yal::testing::EnvironmentVariable noMount("YAL_TEST_NO_MOUNT", "1");
    yal::testing::ScratchDisk disk(16 * 1024);
    yal::testing::WriteHostFile(disk.path() / "DEMO.LAB", "alt\r\n");
    terminal.TypeText("neu ");
    terminal.EndRequest();
    WriteConfiguration();
    MakeApplication();
    disk.Fill();
    int exitCode =
        disk.Writing([&] { return RunWorkbench(*app, {platform::DosNameOf(disk.path() / "DEMO.LAB")}); });
    EXPECT_NE(exitCode, 0);
    EXPECT_EQ(yal::testing::LeftoverNames(disk.path(), {"DEMO.LAB", "FILLER"}), std::vector<std::string>{});
    // Nor in the program directory, where a text goes whose own directory takes no file.
    EXPECT_EQ(yal::testing::LeftoverNames(home.path(), {"YAL_CONF.CFG"}), std::vector<std::string>{});
    EXPECT_EQ(yal::testing::ReadHostFile(disk.path() / "DEMO.LAB"), "alt\r\n");
}

TEST_F(RecoveryFiles, AnEndFromOutsideKeepsEveryModifiedTextBesideItsFile) {
    WriteFile("NOTIZ.TXT", "alt\r\n");
    WriteFile("NOTIZ.TXT.RETTUNG", "von früher");  // never overwritten
    WriteFile("SAUBER.TXT", "unveraendert\r\n");
    terminal.TypeText("neu ");                      // NOTIZ.TXT, in front
    terminal.Key(key::F(6));                        // SAUBER.TXT stays unmodified
    terminal.Key(0x3100);                           // Alt-N: an untitled text
    terminal.TypeText("namenlos");
    terminal.Key(key::AltF(3));                     // its question is open when the end comes
    terminal.Then([this] { EXPECT_NE(FindText("Speichern?").y, -1); });
    // The end arrives while the question is still unanswered, so the texts must be kept without
    // any reply from the user.
    terminal.EndRequest();
    int exitCode = RunUntilEnded({"SAUBER.TXT", "NOTIZ.TXT"});
    EXPECT_NE(exitCode, 0);
    EXPECT_FALSE(terminal.started());
    EXPECT_EQ(ReadFile("NOTIZ.TXT"), "alt\r\n");
    EXPECT_EQ(ReadFile("NOTIZ.TXT.RETTUNG"), "von früher");
    // The plain name is taken by an older rescue, so a number is appended. The original NOTIZ.TXT
    // also stays as it was on disk.
    EXPECT_EQ(ReadFile("NOTIZ.TXT.RETTUNG2"), "neu alt\r\n");
    EXPECT_EQ(ReadFile("NAMENLOS4.RETTUNG"), "namenlos");
    EXPECT_FALSE(fs::exists(HostFile("SAUBER.TXT.RETTUNG")));
    // One full path per line, and only for the files written in this run; the older rescue is not
    // listed.
    EXPECT_EQ(ReadFile(RecoveryListName), Dir() + "NOTIZ.TXT.RETTUNG2\r\n" + Dir() + "NAMENLOS4.RETTUNG\r\n");
}

// Another user's link at the list's name leads nowhere: the texts are kept, the list is not
// written through it.
TEST_F(RecoveryFiles, AnotherUsersLinkAtTheListIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "a link of another user's needs root to be made";
    yal::testing::TemporaryDirectory elsewhere;
    yal::testing::WriteHostFile(elsewhere / "VICTIM", "fremd\r\n");
    WriteFile("NOTIZ.TXT", "alt\r\n");
    terminal.TypeText("neu ");
    // Planted while the workbench runs (a list found at the start is taken and removed).
    terminal.Then([&] {
        fs::create_symlink(elsewhere / "VICTIM", HostFile(RecoveryListName));
        ASSERT_EQ(::lchown(HostFile(RecoveryListName).c_str(), 65534, 65534), 0);
    });
    terminal.EndRequest();
    EXPECT_NE(RunUntilEnded({"NOTIZ.TXT"}), 0);
    EXPECT_EQ(ReadFile("NOTIZ.TXT.RETTUNG"), "neu alt\r\n");
    EXPECT_EQ(yal::testing::ReadHostFile(elsewhere / "VICTIM"), "fremd\r\n");
    EXPECT_TRUE(fs::is_symlink(HostFile(RecoveryListName)));
}

TEST_F(RecoveryFiles, TheNextStartNamesTheKeptTextsAndOpensThem) {
    WriteFile("A.TXT.RETTUNG", "Text A");
    // Two entries are listed but only the first file exists, so the question must leave out the
    // second.
    WriteFile(RecoveryListName, Dir() + "A.TXT.RETTUNG\r\n" + Dir() + "WEG.RETTUNG\r\n");
    // The question comes during start-up, before the event loop.
    terminal.Then([this] {
        EXPECT_NE(FindText("Gerettete Texte vom letzten Ende:").y, -1);
        EXPECT_NE(FindText(Dir() + "A.TXT.RETTUNG").y, -1);
        EXPECT_EQ(FindText("WEG.RETTUNG").y, -1);  // gone since: not offered
        EXPECT_NE(FindText("Jetzt öffnen?").y, -1);
    });
    terminal.TypeText("j");
    StartConfigured();
    terminal.Then([this] {
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->editor().fileName, Dir() + "A.TXT.RETTUNG");
        EXPECT_EQ(Focused()->editor().Text(), "Text A");
        // The list is gone as soon as the question has been answered. If it stayed, every start
        // would ask again.
        EXPECT_FALSE(std::filesystem::exists(HostFile(RecoveryListName)));
    });
    Run();
}

TEST_F(RecoveryFiles, NeinOpensNothingAndTheQuestionIsNotRepeated) {
    WriteFile("A.TXT.RETTUNG", "Text A");
    WriteFile(RecoveryListName, Dir() + "A.TXT.RETTUNG\r\n");
    // Queued before StartConfigured, because the question already waits for its answer in there.
    terminal.TypeText("n");
    StartConfigured();
    terminal.Then([this] {
        EXPECT_EQ(Windows().size(), 1u);  // the clipboard
        // Declining deletes only the list, not the rescued text, which can still be opened by
        // hand.
        EXPECT_TRUE(std::filesystem::exists(HostFile("A.TXT.RETTUNG")));
        EXPECT_FALSE(std::filesystem::exists(HostFile(RecoveryListName)));
    });
    Run();
}

}  // namespace
}  // namespace yal::workbench
