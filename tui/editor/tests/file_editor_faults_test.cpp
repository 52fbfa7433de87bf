// Saving a text keeps the old one as .BAK: a kill during the save, a full disk, a
// write-protected directory or one that has vanished must leave the text and its backup
// each as it was or as the save made it, and a failed save keeps the text modified.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "editor_test_support.hpp"
#include "platform/dos_path.hpp"
#include "platform/testing/writer_faults.hpp"
#include "tui/editor/editor_flags.hpp"
#include "tui/editor/file_editor.hpp"

namespace yal::tui {
namespace {

namespace fs = std::filesystem;
using namespace yal::tui::testing;
using yal::testing::HoldsOneOf;
using yal::testing::LeftoverNames;
using yal::testing::ReadHostFile;
using yal::testing::ScratchDisk;
using yal::testing::WriteHostFile;
using Code = EditorDialogCode;

const std::string kOld = "the text as it was\r\n";
const std::string kOlder = "the backup of an earlier save\r\n";

// Nearly the largest text the editor holds, so that a save takes a while.
std::string NewText() {
    std::string text;
    while (text.size() < 60000) text += "Zeile " + std::to_string(text.size()) + " mit etwas Text\r\n";
    return text;
}

class FileEditorFaults : public ::testing::Test {
protected:
    FileEditorFaults() { EditorShared() = {}; }

    // After a save the backup is a second link to the old text: both names are made anew.
    void PutOldFiles(const fs::path& directory) {
        fs::remove(directory / "TEXT.TXT");
        fs::remove(directory / "TEXT.BAK");
        WriteHostFile(directory / "TEXT.TXT", kOld);
        WriteHostFile(directory / "TEXT.BAK", kOlder);
    }
    // Opens the text, types the new one over it and saves.
    bool Save(const fs::path& directory) {
        FileEditor editor(platform::DosNameOf(directory / "TEXT.TXT"));
        editor.SetCursor(0);
        if (!editor.InsertText(NewText())) return false;
        bool saved = editor.Save();
        modifiedAfterSave_ = editor.modified;
        return saved;
    }
    std::string NewContent() const { return NewText() + kOld; }
    // After a save that may not have finished: text and backup each old or new, beside them
    // at most the temporary file of the unfinished save (removed for the next run).
    void ExpectOldOrNewAndReset(const fs::path& directory) {
        EXPECT_TRUE(HoldsOneOf(directory / "TEXT.TXT", kOld, NewContent()));
        EXPECT_TRUE(HoldsOneOf(directory / "TEXT.BAK", kOlder, kOld));
        EXPECT_EQ(yal::testing::RemoveLeftovers(directory, {"TEXT.TXT", "TEXT.BAK"}), std::vector<std::string>{});
        PutOldFiles(directory);
    }

    DialogRecorder dialogs_;
    bool modifiedAfterSave_ = false;
    yal::testing::TemporaryDirectory directory_;
};

TEST_F(FileEditorFaults, AKilledSaveLeavesTextAndBackupOldOrNew) {
    PutOldFiles(directory_.path());
    auto save = [&] { (void)Save(directory_.path()); };
    auto span = yal::testing::TimeOf([&] { yal::testing::RunKilledAfter(save, std::chrono::seconds(10)); });
    ASSERT_EQ(ReadHostFile(directory_ / "TEXT.TXT"), NewContent());
    ASSERT_EQ(ReadHostFile(directory_ / "TEXT.BAK"), kOld);
    PutOldFiles(directory_.path());
    int killed = yal::testing::KillLoop(
        250, span, [&](auto delay) { return yal::testing::RunKilledAfter(save, delay); },
        [&] { ExpectOldOrNewAndReset(directory_.path()); });
    EXPECT_GT(killed, 25) << "the kills came too late to test anything";
}

TEST_F(FileEditorFaults, ADirectoryMovedAwayDuringTheSaveLeavesTextAndBackupOldOrNew) {
    fs::path work = directory_ / "work";
    fs::path away = directory_ / "away";
    fs::create_directory(work);
    PutOldFiles(work);
    auto save = [&] { (void)Save(work); };
    auto span = yal::testing::TimeOf([&] { yal::testing::RunKilledAfter(save, std::chrono::seconds(10)); });
    PutOldFiles(work);
    yal::testing::DisturbLoop(
        60, span,
        [&](auto delay) {
            // The child tells by its exit code whether the save said it succeeded.
            auto saveAndTell = [&] { std::_Exit(Save(work) ? 0 : 1); };
            int exitCode = yal::testing::RunDisturbedAfter(saveAndTell, delay, [&] { fs::rename(work, away); });
            EXPECT_EQ(yal::testing::TemporaryNames(away), std::vector<std::string>{}) << "a temporary left";
            fs::rename(away, work);
            EXPECT_TRUE(exitCode == 0 || exitCode == 1) << "the editor crashed: " << exitCode;
            if (exitCode == 0) {
                EXPECT_EQ(ReadHostFile(work / "TEXT.TXT"), NewContent()) << "a save without the new text";
            }
        },
        [&] {
            ExpectOldOrNewAndReset(work);
            EXPECT_EQ(LeftoverNames(directory_.path(), {"work"}), std::vector<std::string>{}) << "a file elsewhere";
        });
}

TEST_F(FileEditorFaults, AFullDiskIsAWriteErrorThatLosesNothing) {
    ScratchDisk disk(128 * 1024);
    PutOldFiles(disk.path());
    disk.Fill();
    EXPECT_FALSE(disk.Writing([&] { return Save(disk.path()); }));
    EXPECT_EQ(dialogs_.codes(), std::vector<Code>{Code::WriteError});
    EXPECT_TRUE(modifiedAfterSave_);
    EXPECT_EQ(ReadHostFile(disk / "TEXT.TXT"), kOld);
    EXPECT_EQ(ReadHostFile(disk / "TEXT.BAK"), kOlder);
    EXPECT_TRUE(LeftoverNames(disk.path(), {"TEXT.TXT", "TEXT.BAK", "FILLER"}).empty());
}

TEST_F(FileEditorFaults, AReadOnlyDirectoryIsACreateErrorThatLosesNothing) {
    ScratchDisk disk(64 * 1024);
    PutOldFiles(disk.path());
    if (!disk.MakeReadOnly()) GTEST_SKIP() << "no right to make a directory read-only";
    EXPECT_FALSE(disk.Writing([&] { return Save(disk.path()); }));
    EXPECT_EQ(dialogs_.codes(), std::vector<Code>{Code::CreateError});
    EXPECT_TRUE(modifiedAfterSave_);
    EXPECT_EQ(ReadHostFile(disk / "TEXT.TXT"), kOld);
    EXPECT_EQ(ReadHostFile(disk / "TEXT.BAK"), kOlder);
}

TEST_F(FileEditorFaults, ADirectoryThatVanishedBeforeTheSaveIsACreateError) {
    fs::path work = directory_ / "work";
    fs::create_directory(work);
    PutOldFiles(work);
    FileEditor editor(platform::DosNameOf(work / "TEXT.TXT"));
    ASSERT_TRUE(editor.InsertText("typed "));
    fs::rename(work, directory_ / "away");
    EXPECT_FALSE(editor.Save());
    EXPECT_EQ(dialogs_.codes(), std::vector<Code>{Code::CreateError});
    EXPECT_TRUE(editor.modified);
    EXPECT_EQ(editor.Text(), "typed " + kOld);
    EXPECT_EQ(ReadHostFile(directory_ / "away" / "TEXT.TXT"), kOld);
}

}  // namespace
}  // namespace yal::tui
