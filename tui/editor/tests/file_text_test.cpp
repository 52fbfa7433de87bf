/*
 * Checks that text reaches the editor in code page 437 and returns to the file in the form it had.
 * The first test calls the conversion functions directly with a table of bytes; the others go
 * through FileEditor and EditWindow with files on disk. The form found while loading stays with
 * the text and decides how saving writes it. A text with characters that code page 437 lacks is
 * shown with "?" in their place and becomes read-only, since those marks could not be turned back.
 */
#include "tui/editor/file_text.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "editor_test_support.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/testing/program_run.hpp"
#include "tui/editor/edit_window.hpp"
#include "tui/editor/editor_flags.hpp"
#include "tui/editor/file_editor.hpp"

namespace yal::tui {
namespace {

using namespace yal::tui::testing;
using yal::testing::ReadHostFile;
using yal::testing::TemporaryDirectory;
using yal::testing::WriteHostFile;
using Code = EditorDialogCode;
namespace fs = std::filesystem;

TEST(FileText, UtfEightIsConvertedAndWrittenBackAsItWas) {
    struct Case {
        const char* what;
        std::string bytes;
        FileTextForm form;
        std::string cp437;
        // Counted from 1; 0 means that every character has a place in code page 437.
        int firstLineOutside;
    } cases[] = {
        {"CP437 umlauts, no UTF-8", "Gr\x81\xe1" "e\r\n", FileTextForm::Cp437, "Gr\x81\xe1" "e\r\n", 0},
        {"ASCII only", "plain\r\n", FileTextForm::Cp437, "plain\r\n", 0},
        {"box drawing that is broken UTF-8", "\xc9\xcd\xbb", FileTextForm::Cp437, "\xc9\xcd\xbb", 0},
        {"UTF-8 umlauts and box lines", "Grüße\n╔═╗\n", FileTextForm::Utf8, "Gr\x81\xe1" "e\n\xc9\xcd\xbb\n", 0},
        {"the euro sign in line 3", "a\nb\n5 €\nä", FileTextForm::Utf8, "a\nb\n5 ?\n\x84", 3},
        {"beta is not the sharp s of byte E1", "ß\nβ", FileTextForm::Utf8, "\xe1\n?", 2},
        {"a face is no control character", "\xe2\x98\xba", FileTextForm::Utf8, "?", 1},
        {"a byte order mark alone says UTF-8", "\xef\xbb\xbfplain", FileTextForm::Utf8, "plain", 0},
    };
    for (const Case& c : cases) {
        // ASCII bytes are the same in both forms and are reported as Cp437. Bytes count as Utf8
        // when they hold valid multi-byte characters or start with a byte order mark; a sequence
        // that is not valid UTF-8 stays as it is.
        FileText text = TextFromFileBytes(c.bytes);
        EXPECT_EQ(text.form, c.form) << c.what;
        EXPECT_EQ(text.cp437, c.cp437) << c.what;
        EXPECT_EQ(text.firstLineOutsideCp437, c.firstLineOutside) << c.what;
        // The way back is checked just for texts without substitutes: a "?" that stands for the
        // euro sign cannot become the euro sign again.
        if (c.firstLineOutside == 0) {
            // The byte order mark is not part of the cp437 text, so it has to be passed on
            // separately or the last case would lose its first three bytes.
            EXPECT_EQ(FileBytesFromText(text.cp437, text.form, text.byteOrderMark), c.bytes) << c.what;
        }
    }
}

class Utf8FileTest : public ::testing::Test {
protected:
    // Puts the shared flags back to their defaults, since a test below switches the backup flag
    // off.
    Utf8FileTest() { EditorShared() = {}; }
    std::string DosName(const std::string& name) { return platform::DosNameOf(directory / name); }

    TemporaryDirectory directory;
    DialogRecorder dialogs;
};

TEST_F(Utf8FileTest, AUtf8TextIsEditedInCodePage437AndSavedAsUtf8) {
    WriteHostFile(directory / "GRUSS.TXT", "Grüße\r\n");
    EditWindow window(Rect(0, 0, 60, 10), DosName("GRUSS.TXT"), 1);
    FileEditor& editor = window.editor();
    EXPECT_EQ(editor.textForm(), FileTextForm::Utf8);
    EXPECT_EQ(editor.Text(), "Gr\x81\xe1" "e\r\n");
    EXPECT_NE(window.GetTitle(80).find("GRUSS.TXT [UTF-8]"), std::string::npos) << window.GetTitle(80);
    // LineEnd stops in front of the CR, so the insertion lands before the line break and not in a
    // new line.
    editor.SetCursor(editor.LineEnd(0));
    ASSERT_TRUE(editor.InsertText(" \x94"));  // ö as the keyboard gives it
    ASSERT_TRUE(editor.Save());
    // The single byte 0x94 leaves as the two UTF-8 bytes of "ö", and the CR LF is kept.
    EXPECT_EQ(ReadHostFile(directory / "GRUSS.TXT"), "Grüße ö\r\n");
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(Utf8FileTest, CharactersCodePage437LacksMakeTheTextReadOnly) {
    std::string bytes = "Preis\n\n12 € und 3 ¥\n";
    WriteHostFile(directory / "PREIS.TXT", bytes);
    EditWindow window(Rect(0, 0, 60, 10), DosName("PREIS.TXT"), 1);
    FileEditor& editor = window.editor();
    // The warning comes while the window opens, before anything could be typed.
    ASSERT_EQ(dialogs.codes(), std::vector<Code>{Code::OutsideCodePage437});
    // The euro sign stands in the third line, the empty one included. The yen sign has a place in
    // code page 437 and would not cause the warning alone.
    EXPECT_EQ(dialogs.calls[0].data.lineText, "3");
    EXPECT_TRUE(editor.readOnly);
    EXPECT_NE(window.GetTitle(80).find("[UTF-8, nur lesen]"), std::string::npos);
    // Typing and pasting are separate ways into the text, and both have to respect readOnly.
    EXPECT_FALSE(editor.InsertText("x"));
    editor.InsertPasted("y");
    EXPECT_FALSE(editor.modified);
    // Save has to refuse, because writing the text back would put "?" into the file where the euro
    // sign was.
    EXPECT_FALSE(editor.Save());
    EXPECT_EQ(ReadHostFile(directory / "PREIS.TXT"), bytes);
}

// The suite's own files are code page 437 (or binary): each goes through the editor and
// comes out byte for byte.
TEST_F(Utf8FileTest, EveryShippedFileIsSavedUnchanged) {
    // The same copy is overwritten for each file, so backups would serve no purpose here.
    EditorShared().flags &= static_cast<std::uint16_t>(~efBackupFiles);
    std::vector<fs::path> shipped;
    for (const char* folder : {"demo", "print/drivers", "utilities/punktor/examples"})
        for (const auto& entry : fs::directory_iterator(fs::path(YAL_SOURCE_DIR) / folder))
            if (entry.is_regular_file() && entry.path().extension() != ".sh" && entry.path().extension() != ".png")
                shipped.push_back(entry.path());
    shipped.push_back(fs::path(YAL_SOURCE_DIR) / "workbench/font/PRNTCODE.MAK");
    shipped.push_back(fs::path(YAL_BIN_DIR) / "YAL_HELP.HLP");
    for (const fs::path& source : shipped) {
        std::string bytes = ReadHostFile(source);
        // Longer files cannot be loaded by the editor at all, so they are passed over instead of
        // counted as failures.
        if (bytes.size() > TextBuffer::MaxTextLength) continue;
        fs::path copy = directory / "KOPIE.DAT";
        WriteHostFile(copy, bytes);
        FileEditor editor(DosName("KOPIE.DAT"));
        ASSERT_TRUE(editor.isValid()) << source;
        // A file wrongly taken for UTF-8 would be converted on loading, so the form is checked
        // apart from the bytes.
        EXPECT_EQ(editor.textForm(), FileTextForm::Cp437) << source;
        ASSERT_TRUE(editor.SaveFile()) << source;
        EXPECT_EQ(ReadHostFile(copy), bytes) << source;
    }
    // Guards against a moved folder: with an empty list the loop above would pass without checking
    // anything.
    EXPECT_GE(shipped.size(), 10u);
    EXPECT_TRUE(dialogs.calls.empty());
}

}  // namespace
}  // namespace yal::tui
