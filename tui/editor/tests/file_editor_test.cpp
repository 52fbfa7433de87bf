/*
 * Drives FileEditor through loading, saving, backing up and closing with real files in a temporary
 * directory. Dialogs go to a recorder instead of a screen: a test queues the answers, calls the
 * editor, then compares the recorded codes and data and reads the files back from the host. Shared
 * editor settings are set back before each fixture test, since an editor takes its flags from
 * them. The last test leaves the editor aside and checks how names become full DOS paths.
 */
#include "tui/editor/file_editor.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "editor_test_support.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/testing/program_run.hpp"
#include "tui/editor/editor_commands.hpp"
#include "tui/editor/editor_flags.hpp"
#include "tui/editor/full_file_name.hpp"

namespace yal::tui {
namespace {

using namespace yal::tui::testing;
using yal::testing::ReadHostFile;
using yal::testing::TemporaryDirectory;
using yal::testing::WriteHostFile;
using Code = EditorDialogCode;
namespace fs = std::filesystem;

// The host helpers take host paths while the editor takes DOS names, so each path is converted
// where it is handed to an editor.
std::string DosName(const fs::path& hostPath) { return platform::DosNameOf(hostPath); }

class FileEditorTest : public ::testing::Test {
protected:
    // EditorShared outlives a single editor. Without the reset, a test that clears efBackupFiles
    // would switch off backups for the tests after it.
    FileEditorTest() { EditorShared() = {}; }

    TemporaryDirectory directory;
    DialogRecorder dialogs;
};

// The limit is 65520, not a multiple of the growth step: sixteen steps of 4096 would be 65536. The
// last step is therefore cut, and the storage is exactly as large as the text.
TEST_F(FileEditorTest, AFileOf65520BytesLoadsAndOneMoreDoesNot) {
    WriteHostFile(directory / "fits.txt", std::string(65520, 'x'));
    WriteHostFile(directory / "big.txt", std::string(65521, 'x'));
    FileEditor fits(DosName(directory / "fits.txt"));
    EXPECT_TRUE(fits.isValid());
    EXPECT_EQ(fits.length(), 65520u);
    EXPECT_EQ(fits.buffer().bufferSize(), 65520u);
    EXPECT_TRUE(dialogs.calls.empty());
    // The constructor reports the refusal through the dialog and still leaves an object behind, so
    // a caller has to ask isValid() before using it.
    FileEditor big(DosName(directory / "big.txt"));
    EXPECT_FALSE(big.isValid());
    EXPECT_EQ(dialogs.codes(), std::vector<Code>{Code::OutOfMemory});
}

TEST_F(FileEditorTest, LoadsTheBytesAsTheyAre) {
    // The literal is split before the "e" because a hex escape takes as many hex digits as follow:
    // "\xE1e" would be read as one escape.
    std::string bytes = "Zeile 1\r\n\tGr\x94\xE1" "e\r\nlast";
    WriteHostFile(directory / "TEXT.TXT", bytes);
    FileEditor editor(DosName(directory / "text.txt"));  // DOS names ignore case
    EXPECT_TRUE(editor.isValid());
    EXPECT_EQ(editor.Text(), bytes);
    // The text has 21 bytes, rounded up to one growth step.
    EXPECT_EQ(editor.buffer().bufferSize(), 4096u);
    EXPECT_FALSE(editor.modified);
    // Two CR LF pairs make three lines; the last one counts although no line break ends it.
    EXPECT_EQ(editor.lineCount(), 3);
}

TEST_F(FileEditorTest, AMissingFileGivesAnEmptyTextThatSavingCreates) {
    // A file that does not exist is no error: the editor is valid, empty and already carries the
    // full name that Save will write to.
    FileEditor editor(DosName(directory / "NEW.TXT"));
    EXPECT_TRUE(editor.isValid());
    EXPECT_EQ(editor.length(), 0u);
    EXPECT_EQ(editor.fileName, DosName(directory.path()) + "\\NEW.TXT");
    ASSERT_TRUE(editor.InsertText("neu\r\n"));
    ASSERT_TRUE(editor.Save());
    EXPECT_FALSE(editor.modified);
    EXPECT_EQ(ReadHostFile(directory / "NEW.TXT"), "neu\r\n");
    EXPECT_FALSE(fs::exists(directory / "NEW.BAK"));  // nothing to back up yet
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(FileEditorTest, AReadErrorMakesTheEditorInvalid) {
    // Reading the start of one's own memory file fails with an input/output error, even
    // for root.
    if (!fs::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc/self/mem to read from";
    FileEditor editor(DosName("/proc/self/mem"));
    EXPECT_FALSE(editor.isValid());
    // The recorded data carries the full DOS name, so the dialog can say which file failed.
    ASSERT_EQ(dialogs.codes(), std::vector<Code>{Code::ReadError});
    EXPECT_EQ(dialogs.calls[0].data.fileName, editor.fileName);
}

TEST_F(FileEditorTest, SavingKeepsTheOldFileAsBackup) {
    WriteHostFile(directory / "LABEL.TXT", "old\r\n");
    WriteHostFile(directory / "LABEL.BAK", "older\r\n");
    FileEditor editor(DosName(directory / "LABEL.TXT"));
    // Loading leaves the cursor at the start, so it has to go to the end for the new line to be
    // appended.
    editor.SetCursor(editor.length());
    ASSERT_TRUE(editor.InsertText("new\r\n"));
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(ReadHostFile(directory / "LABEL.TXT"), "old\r\nnew\r\n");
    // The backup holds the text as it was before this save; the former backup "older" is gone.
    EXPECT_EQ(ReadHostFile(directory / "LABEL.BAK"), "old\r\n");
    // Exactly the text and its backup may remain, so a temporary file left behind by saving would
    // fail here.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.path()), fs::directory_iterator()), 2);

    // With the flag off, the file is still replaced but the backup is not touched: it keeps "old"
    // and does not take up "old", "new" from the save before.
    EditorShared().flags &= ~efBackupFiles;
    ASSERT_TRUE(editor.InsertText("more"));
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(ReadHostFile(directory / "LABEL.TXT"), "old\r\nnew\r\nmore");
    EXPECT_EQ(ReadHostFile(directory / "LABEL.BAK"), "old\r\n");
}

TEST_F(FileEditorTest, ACreateErrorIsReportedAndLosesNothing) {
    // A directory below a regular file cannot be written to, even by root.
    WriteHostFile(directory / "plain", "x");
    FileEditor editor(DosName(directory / "plain" / "TEXT.TXT"));
    // A path that cannot exist looks like a new file while loading; the trouble shows first when
    // saving.
    ASSERT_TRUE(editor.isValid());
    ASSERT_TRUE(editor.InsertText("precious"));
    EXPECT_FALSE(editor.Save());
    ASSERT_EQ(dialogs.codes(), std::vector<Code>{Code::CreateError});
    EXPECT_EQ(dialogs.calls[0].data.fileName, editor.fileName);
    // After a failed save the text must still count as modified, or closing the window would drop
    // it without a question.
    EXPECT_TRUE(editor.modified);
    EXPECT_EQ(editor.Text(), "precious");
    EXPECT_EQ(ReadHostFile(directory / "plain"), "x");
}

TEST_F(FileEditorTest, AFailedSaveOverAnExistingFileLeavesItAndItsBackupAlone) {
    WriteHostFile(directory / "KEEP.TXT", "good\r\n");
    WriteHostFile(directory / "KEEP.BAK", "backup\r\n");
    // A write-protected file is not replaced.
    fs::permissions(directory / "KEEP.TXT", fs::perms::owner_read | fs::perms::group_read);
    FileEditor editor(DosName(directory / "KEEP.TXT"));
    // The cursor is at position 0 after loading, so this would give "bad good" if the save went
    // through.
    ASSERT_TRUE(editor.InsertText("bad "));
    EXPECT_FALSE(editor.Save());
    EXPECT_EQ(dialogs.codes(), std::vector<Code>{Code::CreateError});
    EXPECT_EQ(ReadHostFile(directory / "KEEP.TXT"), "good\r\n");
    // The backup may be replaced only once the new text can really be written. If that came first,
    // a failed save would cost the user the older copy.
    EXPECT_EQ(ReadHostFile(directory / "KEEP.BAK"), "backup\r\n");
    EXPECT_TRUE(editor.modified);
}

TEST_F(FileEditorTest, ClosingAModifiedTextAsks) {
    WriteHostFile(directory / "A.TXT", "a");
    FileEditor editor(DosName(directory / "A.TXT"));
    EXPECT_TRUE(editor.CanClose());  // unchanged: no question
    ASSERT_TRUE(editor.InsertText("b"));
    // The answers are used up in order: the first CanClose gets cmCancel and refuses, the second
    // gets cmNo and agrees.
    dialogs.answers = {cmCancel, cmNo};
    EXPECT_FALSE(editor.CanClose());
    EXPECT_TRUE(editor.CanClose());
    // No clears the modified mark without writing, so a further CanClose would not ask again.
    EXPECT_FALSE(editor.modified);
    EXPECT_EQ(ReadHostFile(directory / "A.TXT"), "a");
    ASSERT_EQ(dialogs.codes(), (std::vector<Code>{Code::SaveModified, Code::SaveModified}));
    EXPECT_EQ(dialogs.calls[0].data.fileName, editor.fileName);

    // The text in memory survived the No. It was "ba" with the cursor behind the "b", so this
    // insertion makes it "bca", and modified is set again.
    ASSERT_TRUE(editor.InsertText("c"));
    dialogs.answers = {cmYes};
    EXPECT_TRUE(editor.CanClose());
    EXPECT_EQ(ReadHostFile(directory / "A.TXT"), "bca");  // No only let the window go
}

TEST_F(FileEditorTest, AnUntitledTextAsksForANameWhenSaved) {
    FileEditor editor;
    EXPECT_EQ(editor.fileName, "");
    int titleChanges = 0;
    editor.onFileNameChanged = [&] { ++titleChanges; };
    ASSERT_TRUE(editor.InsertText("x"));
    // Two dialogs follow each other: cmYes answers whether to save, cmOK confirms the name in the
    // Save as dialog.
    dialogs.answers = {cmYes, cmOK};
    dialogs.replyUsed = true;
    // The name goes through "sub", which is never created. The editor must shorten the path by its
    // text alone and keep the short form as its name.
    dialogs.reply.fileName = DosName(directory.path()) + "\\sub\\..\\NAMED.TXT";
    EXPECT_TRUE(editor.CanClose());
    EXPECT_EQ(dialogs.codes(), (std::vector<Code>{Code::SaveUntitled, Code::SaveAs}));
    EXPECT_EQ(editor.fileName, DosName(directory.path()) + "\\NAMED.TXT");
    // Going from untitled to named is one change, so a window title is redrawn once.
    EXPECT_EQ(titleChanges, 1);
    EXPECT_EQ(ReadHostFile(directory / "NAMED.TXT"), "x");

    FileEditor other;
    ASSERT_TRUE(other.InsertText("y"));
    dialogs.answers = {cmYes, cmCancel};  // Save as cancelled: the window stays
    EXPECT_FALSE(other.CanClose());
    EXPECT_TRUE(other.modified);
}

TEST_F(FileEditorTest, TheClipboardStaysUntitledAfterSaveAs) {
    FileEditor clipboard;
    // The clipboard is a static pointer to a local editor here, so it must not stay set beyond
    // this test.
    TextEditor::SetClipboard(&clipboard);
    ASSERT_TRUE(clipboard.InsertText("clip"));
    EXPECT_TRUE(clipboard.CanClose());  // the clipboard never asks
    dialogs.answers = {cmOK};
    dialogs.replyUsed = true;
    dialogs.reply.fileName = DosName(directory / "CLIP.TXT");
    EXPECT_TRUE(clipboard.SaveAs());
    // The text is written under the chosen name, but the editor does not take the name over and
    // goes on as untitled.
    EXPECT_EQ(clipboard.fileName, "");
    EXPECT_EQ(ReadHostFile(directory / "CLIP.TXT"), "clip");
    // An ASSERT that leaves the test early skips this line; the TextEditor destructor then clears
    // the pointer.
    TextEditor::SetClipboard(nullptr);
}

TEST(FullFileNameTest, NamesBecomeFullPaths) {
    TemporaryDirectory directory;
    fs::create_directory(directory / "sub");
    // Declared after the directory and so destroyed before it: the working directory is given up
    // before the folder under it is removed.
    yal::testing::WorkingDirectory inside(directory / "sub");
    std::string here = platform::CurrentDosDirectory();
    EXPECT_EQ(FullFileName("text.txt"), here + "\\text.txt");
    // Forward slashes are accepted, and "a" need not exist, because ".." is resolved in the text
    // of the name.
    EXPECT_EQ(FullFileName("./a/../b.txt"), here + "\\b.txt");
    EXPECT_EQ(FullFileName("..\\up.txt"), DosName(directory.path()) + "\\up.txt");
    // The drive letter is taken from the current directory, so the test does not depend on how the
    // host is mapped to drives.
    EXPECT_EQ(FullFileName(std::string(1, here[0]) + ":\\x\\.\\y.txt"), std::string(1, here[0]) + ":\\x\\y.txt");
    // A ".." above the root is dropped instead of failing, and the drive letter becomes a capital.
    EXPECT_EQ(FullFileName("c:\\..\\..\\z"), "C:\\z");
    EXPECT_EQ(FullFileName(""), "");
    // The extension is looked for in the last part of the path. The dot in "A.DIR" must not be
    // taken for it, which the name without an extension below shows.
    EXPECT_EQ(WithExtension("C:\\A.DIR\\TEXT.TXT", ".BAK"), "C:\\A.DIR\\TEXT.BAK");
    EXPECT_EQ(WithExtension("C:\\A.DIR\\README", ".BAK"), "C:\\A.DIR\\README.BAK");
}

}  // namespace
}  // namespace yal::tui
