/*
 * Drives the text macros through a whole workbench: keys and checks are queued on a scripted
 * terminal, and Run() then plays them in order. A check queued with Then therefore sees the screen
 * and the state as the keys before it left them, even while a prompt or a message box is still
 * waiting. Files are written before the start, and what F9 did is read from the editor's text,
 * PendingInsertText and the viewer window.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/terminal/input_event.hpp"
#include "platform/testing/screen_picture.hpp"
#include "tui/desktop.hpp"
#include "workbench/editor/editor_state.hpp"
#include "workbench/macros/get_macro.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/settings.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"
#include "workbench/shell/text_viewer.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;

// The first line has no quoted key and so counts as a comment; "b" stands twice to show which line
// wins.
const std::string kMacros =
    "Makros der Werkstatt\r\n"
    "\"a\"Serie#<#<\r\n"
    "\" \"Leer\r\n"
    "\"b\"erste\r\n"
    "\"b\"zweite\r\n";

class TextMacros : public testing::ConfiguredWorkbench {
protected:
    // The text file is written first because the workbench is started with its name and opens it
    // at once.
    void StartWithText(const std::string& text = "XY") {
        WriteFile("TEXT.TXT", text);
        StartConfigured({"TEXT.TXT"});
    }
    // Where the box's first line stands, or -1.
    int PromptRow() const { return FindText("Erwarte eine Makrotaste....").y; }
    // Null when no viewer is open, which is how the tests tell an inserted macro from the fallback
    // that shows the macro file.
    TextViewerWindow* Viewer() const {
        for (tui::View* view : app->desktop()->SubviewList())
            if (auto* viewer = dynamic_cast<TextViewerWindow*>(view)) return viewer;
        return nullptr;
    }
    std::string EditorText() const { return Focused() ? Focused()->editor().Text() : "(kein Editor)"; }
};

// The expected corner follows from CentredIn: (80 - 46) / 2 = 17 columns, and (23 - 10) / 2 = 6
// rows within the desktop, which itself starts at screen row 1, hence 7.
TEST_F(TextMacros, ThePromptBoxListsTheKeysAndTheFile) {
    WriteFile("MAKROS.MAK", kMacros);
    StartWithText();
    terminal.Key(key::F(9));
    terminal.Then([this] {
        // 46 × 10, centred on the desktop (rows 1..23), every line centred inside.
        EXPECT_TRUE(yal::testing::ShowsPicture(terminal.picture(), {17, 7, 46, 10}, R"(
╔════════════════════════════════════════════╗
║        Erwarte eine Makrotaste....         ║
║ Geben Sie eines der folgenden Zeichen ein: ║
║                                            ║
║   <Leer>!"#$%&'()*+,-./0123456789:;<=>?@   ║
║   ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`         ║
║   abcdefghijklmnopqrstuvwxyz{|}~           ║
║                                            ║
║   Sie wählten die Makrodatei: MAKROS.MAK   ║
╚════════════════════════════════════════════╝
)"));
        // The help context is set only while the command runs; after the key it must be 0 again.
        EXPECT_EQ(app->helpCtx, 77);
    });
    // The mouse is no answer; the key is.
    terminal.Click(40, 10);
    terminal.TypeText("b");
    terminal.Then([this] {
        EXPECT_EQ(PromptRow(), -1);
        EXPECT_EQ(EditorText(), "ersteXY");  // the first line for a key counts
        EXPECT_EQ(app->helpCtx, 0);
    });
    Run();
}

// The second macro lands behind the first and before "XY", so the cursor has to move past each
// inserted text. PendingInsertText keeps the last macro after the insert.
TEST_F(TextMacros, AMacroWithTwoLineBreaksAndTheBlankKey) {
    WriteFile("MAKROS.MAK", kMacros);
    StartWithText();
    terminal.Key(key::F(9));
    terminal.TypeText("a");
    terminal.Key(key::F(9));
    terminal.Key(key::Space);
    terminal.Then([this] {
        EXPECT_EQ(EditorText(), "Serie\r\n\r\nLeerXY");
        EXPECT_EQ(app->state().PendingInsertText, "Leer");
        EXPECT_EQ(Viewer(), nullptr);
    });
    Run();
}

TEST_F(TextMacros, AnUndefinedKeyLeavesAMarkedBlockAndShowsTheFile) {
    WriteFile("MAKROS.MAK", kMacros);
    StartWithText();
    // Marks the "X". An empty insert would replace it, so the block must still be selected at the
    // end.
    terminal.Key(key::Right, platform::shift::LeftShift);
    terminal.Key(key::F(9));
    terminal.TypeText("A");  // capitals are keys of their own
    terminal.Then([this] {
        EXPECT_NE(FindText("IN DER MAKRODATEI MAKROS.MAK").y, -1);
        EXPECT_NE(FindText("IST UNTER DIESEM ZEICHEN").y, -1);
        EXPECT_NE(FindText("KEIN MAKRO DEFINIERT !").y, -1);
    });
    // The viewer opens only after GetMacro has returned, and that waits for this message to be
    // closed.
    terminal.Key(key::Enter);
    terminal.Then([this] {
        ASSERT_NE(Viewer(), nullptr);
        EXPECT_EQ(Viewer()->view()->lines().front(), "Makros der Werkstatt");
        EXPECT_EQ(app->state().PendingInsertText, "");
        ASSERT_NE(Windows().size(), 0u);
        WorkbenchEditWindow* editor = Windows().back();
        EXPECT_EQ(editor->editor().Text(), "XY");
        EXPECT_EQ(editor->editor().SelectedText(), "X");
    });
    Run();
}

TEST_F(TextMacros, EscIsNoMacroKey) {
    WriteFile("MAKROS.MAK", kMacros);
    StartWithText();
    // GetMacro is called from inside a step and returns only after the Esc and the Enter queued
    // below have been used up; the steps in between run while it waits.
    terminal.Then([this] { EXPECT_FALSE(GetMacro(*app, app->state().MacroFileName)); });
    terminal.Key(key::Esc);
    terminal.Then([this] { EXPECT_NE(FindText("KEIN MAKRO DEFINIERT !").y, -1); });
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_EQ(EditorText(), "XY"); });
    Run();
}

// Two messages follow each other, first the missing file and then the undefined key. The file
// already exists when the first one is on screen, so the viewer afterwards opens it and shows no
// lines.
TEST_F(TextMacros, AMissingFileIsReportedAndCreatedEmpty) {
    StartWithText();
    terminal.Key(key::F(9));
    terminal.TypeText("a");
    terminal.Then([this] {
        tui::Point title = FindText("Makrodatei");
        EXPECT_NE(title.y, -1);
        EXPECT_NE(FindText(Dir() + "MAKROS.MAK").y, -1);
        EXPECT_NE(FindText("nicht gefunden !").y, -1);
        EXPECT_EQ(ReadFile("MAKROS.MAK"), "");
    });
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_NE(FindText("KEIN MAKRO DEFINIERT !").y, -1); });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        ASSERT_NE(Viewer(), nullptr);
        EXPECT_TRUE(Viewer()->view()->lines().empty());
    });
    Run();
}

TEST_F(TextMacros, AnUnreadableFileIsLeftUntouched) {
    // A directory under the macro file's name makes the read fail with an error other than "not
    // found", so nothing may be created in its place. The file inside shows that the directory
    // survived.
    std::filesystem::create_directory(HostFile("MAKROS.MAK"));
    WriteFile("MAKROS.MAK/bleibt", "Inhalt");
    StartWithText();
    terminal.Key(key::F(9));
    terminal.TypeText("a");
    terminal.Then([this] { EXPECT_NE(FindText("kann nicht gelesen werden:").y, -1); });
    terminal.Keys({key::Enter, key::Enter, key::Enter});
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("MAKROS.MAK/bleibt"), "Inhalt");
        EXPECT_EQ(EditorText(), "XY");
    });
    Run();
}

// Both files called ANDERE.MAK define "a" with different texts, so the result tells which one was
// read. The editor opens the full chosen path, while MacroFileName keeps only the name, which
// MacroFilePath joins to ProgramDir again.
TEST_F(TextMacros, TheMacroFileChosenElsewhereOpensButF9ReadsProgramDir) {
    WriteFile("MAKROS.MAK", kMacros);
    WriteFile("ANDERE.MAK", "\"a\"aus dem Programmverzeichnis\r\n");
    std::filesystem::create_directory(HostFile("WERK"));
    WriteFile("WERK/ANDERE.MAK", "\"a\"aus WERK\r\n");
    StartWithText();
    Command(cmMacroFile);
    terminal.Then([this] {
        EXPECT_NE(FindText("Makrodatei wechseln / Makro editieren").y, -1);
        EXPECT_EQ(app->helpCtx, 77);
        EXPECT_FALSE(app->CommandEnabled(cmPrintText));
    });
    terminal.Then([this] {
        // The file dialog, on the macro files of ProgramDir, with its Edit button.
        EXPECT_NE(FindText(" *.MAK ").y, -1);
        EXPECT_NE(FindText("ANDERE.MAK").y, -1);
        EXPECT_NE(FindText("MAKROS.MAK").y, -1);
        EXPECT_NE(FindText("   Edit   ▄").y, -1);
        EXPECT_EQ(FindText("  Kopie   ▄").y, -1);
    });
    // Entering a directory's name changes the list to that directory and leaves the dialog open,
    // so a second name can follow.
    terminal.TypeText("WERK");  // into the subdirectory, then its file
    terminal.Key(key::Enter);
    terminal.TypeText("ANDERE.MAK");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(app->state().MacroFileName, "ANDERE.MAK");
        EXPECT_EQ(EditorText(), "\"a\"aus WERK\r\n");
        EXPECT_EQ(app->helpCtx, 0);
        // Printing was enabled before the dialog, so it has to be enabled again after it.
        EXPECT_TRUE(app->CommandEnabled(cmPrintText));
    });
    terminal.Key(key::F(9));
    terminal.Then([this] { EXPECT_NE(FindText("Sie wählten die Makrodatei: ANDERE.MAK").y, -1); });
    terminal.TypeText("a");
    // The macro goes in at the start because the cursor of the newly opened editor stands there.
    terminal.Then([this] { EXPECT_EQ(EditorText(), "aus dem Programmverzeichnis\"a\"aus WERK\r\n"); });
    Run();
}

TEST_F(TextMacros, AnEmptyMacroFileNameMeansMakrosMak) {
    WriteFile("MAKROS.MAK", kMacros);
    StartWithText();
    // The prompt prints the name it is handed, so the default has to be filled in before the box
    // is built, not just when the file is looked up.
    terminal.Then([this] { app->state().MacroFileName.clear(); });
    terminal.Key(key::F(9));
    terminal.Then([this] { EXPECT_NE(FindText("Sie wählten die Makrodatei: MAKROS.MAK").y, -1); });
    terminal.TypeText("a");
    terminal.Then([this] { EXPECT_EQ(EditorText(), "Serie\r\n\r\nXY"); });
    Run();
}

// No key is queued after F9, so the script runs out at the prompt and WaitForMacroKey returns Esc.
// The checks stand after Run() because a queued step would be further input.
TEST_F(TextMacros, TheInputEndingWhileWaitingCountsAsEsc) {
    WriteFile("MAKROS.MAK", kMacros);
    StartWithText();
    terminal.Key(key::F(9));
    Run();
    EXPECT_EQ(app->state().PendingInsertText, "");
    EXPECT_EQ(Windows().back()->editor().Text(), "XY");
}

}  // namespace
}  // namespace yal::workbench
