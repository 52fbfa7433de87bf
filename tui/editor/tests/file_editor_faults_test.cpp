// Saving a text keeps the old one as .BAK: a kill during the save, a full disk, a
// write-protected directory or one that has vanished must leave the text and its backup
// each as it was or as the save made it, and a failed save keeps the text modified.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "editor_test_support.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/testing/writer_fault_contract.hpp"
#include "tui/editor/editor_flags.hpp"
#include "tui/editor/file_editor.hpp"

namespace yal::tui {
namespace {

namespace fs = std::filesystem;
using namespace yal::tui::testing;
using yal::testing::ReadHostFile;
using yal::testing::WriteHostFile;
using yal::testing::WriterFaultContract;
using Code = EditorDialogCode;

const std::string kOld = "the text as it was\r\n";
const std::string kOlder = "the backup of an earlier save\r\n";

// Nearly the largest text the editor holds, so that a save takes a while.
std::string NewText() {
    std::string text;
    while (text.size() < 60000) text += "Zeile " + std::to_string(text.size()) + " mit etwas Text\r\n";
    return text;
}

// After a save the backup is a second link to the old text: both names are made anew.
void PutOldFiles(const fs::path& directory) {
    fs::remove(directory / "TEXT.TXT");
    fs::remove(directory / "TEXT.BAK");
    WriteHostFile(directory / "TEXT.TXT", kOld);
    WriteHostFile(directory / "TEXT.BAK", kOlder);
}

// Opens the text, types the new one over it and saves. The outcome's code tells whether
// the text is still modified afterwards, its text the dialog codes the save showed.
yal::testing::WriterOutcome Save(const fs::path& directory) {
    EditorShared() = {};
    DialogRecorder dialogs;
    FileEditor editor(platform::DosNameOf(directory / "TEXT.TXT"));
    editor.SetCursor(0);
    if (!editor.InsertText(NewText())) return false;
    bool saved = editor.Save();
    std::string codes;
    for (Code code : dialogs.codes()) codes += std::to_string(static_cast<int>(code)) + " ";
    return {saved, editor.modified ? 1 : 0, codes};
}

yal::testing::WriterCase Saving() {
    yal::testing::WriterCase writer;
    writer.name = "file editor";
    writer.setUp = PutOldFiles;
    writer.outputs = {{"TEXT.TXT", kOld}, {"TEXT.BAK", kOlder}};
    writer.work = Save;
    writer.freshChecked = [](const std::vector<std::string>& fresh) {
        EXPECT_EQ(fresh[0], NewText() + kOld);
        EXPECT_EQ(fresh[1], kOld) << "the backup is the old text";
    };
    // A full disk is a write error, a read-only directory a create error; the text stays modified.
    writer.failureReported = [](const yal::testing::WriterOutcome& outcome, yal::testing::WriterFault fault) {
        Code shown = fault == yal::testing::WriterFault::FullDisk ? Code::WriteError : Code::CreateError;
        EXPECT_EQ(outcome.text, std::to_string(static_cast<int>(shown)) + " ");
        EXPECT_EQ(outcome.exitCode, 1) << "the text is no longer modified";
    };
    writer.movedAwayEnded = [](int exitCode) { EXPECT_TRUE(exitCode == 0 || exitCode == 1) << "the editor crashed: " << exitCode; };
    writer.kills = 250;
    writer.leastKilled = 26;
    writer.diskBytes = 128 * 1024;
    return writer;
}

INSTANTIATE_TEST_SUITE_P(FileEditor, WriterFaultContract, ::testing::Values(Saving()), yal::testing::WriterTestName);

class FileEditorFaults : public ::testing::Test {
protected:
    FileEditorFaults() { EditorShared() = {}; }

    DialogRecorder dialogs_;
    yal::testing::TemporaryDirectory directory_;
};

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
