/*
 * Tests find, replace, search again and go to line by filling in the dialogs with keys and then
 * reading the screen, the text, the cursor and the marked block. A test loads one file into one
 * window, queues its steps and lets Run() play them in order. The search text, the replacement and
 * the option flags lie in one state shared through EditorShared(): a dialog is preset from it,
 * writes back to it, and search again works from it. What one step leaves there is therefore part
 * of the next step's input.
 */
#include <gtest/gtest.h>

#include "platform/terminal/input_event.hpp"
#include "tui/editor/editor_flags.hpp"
#include "tui/editor/text_editor.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;
using tui::EditorShared;

constexpr std::uint16_t kAltA = 0x1E00;  // "~A~lle ersetzen"
constexpr std::uint16_t kAltZ = 0x2C00;  // "~Z~eige Position an und J/N-Dialog"
constexpr std::uint16_t kAltN = 0x3100;  // "~N~ein" in the question
constexpr std::uint16_t kAltS = 0x1F00;  // "~S~palte"
const std::uint16_t kFind = key::F(8), kReplace = key::CtrlF(8), kSearchAgain = key::AltF(8), kGoto = key::AltF(6);

// A text at a place inside a dialog, counted from its top left corner.
struct Cell {
    int column;
    int row;
    const char* text;
};

class FindReplace : public testing::ConfiguredWorkbench {
protected:
    // The shared state outlives a single test, so it is reset here; otherwise the last test's
    // texts and ticks would show up in the next one's dialogs.
    FindReplace() { EditorShared() = {}; }

    void StartWith(const std::string& text) {
        WriteFile("LABEL.LAB", text);
        StartConfigured({"LABEL.LAB"});
        // Remembered before a dialog can open, because Focused() gives nullptr while the current
        // view is no editor window.
        window_ = Focused();
        ASSERT_NE(window_, nullptr);
    }
    // Every cell of the table inside a dialog of that size, centred on the desktop.
    void ExpectDialog(int width, int height, std::initializer_list<Cell> cells) {
        // The desktop is 80 columns wide and has 23 rows from screen row 1 on. A dialog of 44 by
        // 12 therefore starts at column 18 and at row 1 + 5 = 6.
        int left = (80 - width) / 2, top = 1 + (23 - height) / 2;
        for (const Cell& cell : cells)
            EXPECT_EQ(Text(top + cell.row, left + cell.column, static_cast<int>(Utf8Length(cell.text))), cell.text)
                << cell.column << "," << cell.row;
    }
    // Counts the bytes that do not continue a character, which gives the number of screen cells:
    // "▐↓▌" has nine bytes but three cells.
    static std::size_t Utf8Length(std::string_view text) {
        std::size_t length = 0;
        for (unsigned char c : text) length += (c & 0xC0) != 0x80;
        return length;
    }
    WorkbenchEditWindow* window_ = nullptr;
    // The label file's editor, also while a dialog is in front of it.
    tui::TextEditor& Editor() const { return window_->editor(); }
    std::string Marked() const { return Editor().SelectedText(); }
    // The question stands two rows below the top of its box. Without a box this gives -3, which is
    // no screen row, so a comparison with a real one fails.
    int QuestionTop() const { return FindText("Ersetzen?").y - 2; }
    bool NotFoundShown() const { return FindText(" Ausdruck nicht gefunden.").y != -1; }
    // Searches from the dialog: the text typed over the preset one.
    void Search(std::uint16_t dialogKey, const std::string& text) {
        terminal.Key(dialogKey);
        terminal.TypeText(text);
        terminal.Key(key::Enter);
    }
};

TEST_F(FindReplace, TheFindDialogCellByCell) {
    StartWith("Abstand\r\n");
    // Set before Run() opens the dialog, which takes its preset from here.
    EditorShared().findText = "Vorgabe";
    EditorShared().flags |= tui::efWholeWordsOnly;
    terminal.Key(kFind);
    terminal.Then([this] {
        ExpectDialog(44, 12, {{0, 0, "╔═[■]"},
                              {18, 0, " Suchen "},
                              {43, 0, "╗"},
                              {3, 2, "suche Text "},
                              {4, 3, "Vorgabe"},
                              {38, 3, "▐↓▌"},
                              {3, 5, " [ ] Groß-u.Kleinschreibung beachten"},
                              {3, 6, " [X] nur Wörter"},
                              {13, 9, "OK"},
                              {19, 9, "▄"},
                              {25, 9, "Abbruch"},
                              {34, 9, "▄"},
                              {0, 11, "╚"},
                              {43, 11, "╝"}});
    });
    terminal.Key(key::Esc);
    Run();
}

TEST_F(FindReplace, TheReplaceDialogCellByCell) {
    StartWith("Abstand\r\n");
    EditorShared().findText = "alt";
    EditorShared().replaceText = "neu";
    terminal.Key(kReplace);
    terminal.Then([this] {
        // The test has set only the two texts; the tick at the question comes from the state
        // itself.
        ExpectDialog(44, 16, {{0, 0, "╔═[■]"},
                              {11, 0, " Suchen und Ersetzen "},
                              {43, 0, "╗"},
                              {3, 2, "gesuchter Text"},
                              {4, 3, "alt"},
                              {38, 3, "▐↓▌"},
                              {3, 5, "Neuer Text"},
                              {4, 6, "neu"},
                              {38, 6, "▐↓▌"},
                              {3, 8, " [ ] Groß-u.Kleinschreibung beachten"},
                              {3, 9, " [ ] Nur Wörter"},
                              {3, 10, " [X] Zeige Position an und J/N-Dialog"},
                              {3, 11, " [ ] Alle ersetzen"},
                              {13, 13, "OK"},
                              {19, 13, "▄"},
                              {26, 13, "Abbruch"},
                              {35, 13, "▄"},
                              {0, 15, "╚"},
                              {43, 15, "╝"}});
    });
    terminal.Key(key::Esc);
    Run();
}

TEST_F(FindReplace, TheGoToDialogCellByCellPresetWithTheCursor) {
    StartWith("eins\r\nzwei\r\n");
    terminal.Keys({key::Down, key::Right, key::Right});
    terminal.Key(kGoto);
    terminal.Then([this] {
        ExpectDialog(28, 8, {{0, 0, "╔═[■]"},
                             {8, 0, " Gehe zu.. "},
                             {27, 0, "╗"},
                             {4, 2, "Zeile"},
                             {16, 2, "Spalte"},
                             {5, 3, "2 "},
                             {17, 3, "3 "},
                             {5, 5, " OK"},
                             {12, 5, "▄"},
                             {15, 5, "Abbruch"},
                             {24, 5, "▄"},
                             {0, 7, "╚"},
                             {27, 7, "╝"}});
    });
    terminal.Key(key::Esc);
    terminal.Then([this] { EXPECT_EQ(Editor().cursorPoint(), (tui::TextPoint{2, 1})); });
    Run();
}

TEST_F(FindReplace, FindMarksTheMatchAndNeverWrapsAround) {
    StartWith("Abstand und ABSTAND\r\n");
    Search(kFind, "abstand");
    terminal.Then([this] {
        EXPECT_EQ(Marked(), "Abstand");
        // The cursor ends behind the match and the next search starts there, so it finds the
        // second word at 12, the length of "Abstand und ".
        EXPECT_EQ(Editor().cursor(), 7u);
    });
    terminal.Key(kSearchAgain);
    terminal.Then([this] { EXPECT_EQ(Editor().selectionStart(), 12u); });
    // Past the last match: the earlier ones are not found again.
    terminal.Key(kSearchAgain);
    terminal.Then([this] { EXPECT_TRUE(NotFoundShown()); });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_FALSE(NotFoundShown());
        // The end of the last match, 12 + 7: a search that fails does not move the cursor.
        EXPECT_EQ(Editor().cursor(), 19u);
    });
    Run();
}

TEST_F(FindReplace, CaseRulesOnlyForAToZ) {
    // The byte 0x84 is ä in the code page. The literals are split because the b or B after it is a
    // hex digit too and would be read as part of the escape.
    StartWith("Gr\x84" "ber GR\x84" "BER\r\n");
    // The capital umlaut is another letter without the case-sensitive box.
    Search(kFind, "GRÄBER");
    terminal.Then([this] { EXPECT_TRUE(NotFoundShown()); });
    terminal.Key(key::Enter);
    Search(kFind, "grä");
    terminal.Then([this] { EXPECT_EQ(Editor().selectionStart(), 0u); });
    // With the box: only the same letters.
    terminal.Key(kFind);
    terminal.TypeText("GR");
    terminal.Key(0x2200);  // Alt-G, "~G~roß-u.Kleinschreibung beachten"
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(Editor().selectionStart(), 7u);
        EXPECT_TRUE(EditorShared().flags & tui::efCaseSensitive);
        // The dialog has no box for backups, so writing its ticks back must leave this bit as it
        // was.
        EXPECT_TRUE(EditorShared().flags & tui::efBackupFiles);
    });
    Run();
}

TEST_F(FindReplace, AnEmptySearchTextDoesNothing) {
    StartWith("abc\r\n");
    terminal.Key(kFind);
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_FALSE(NotFoundShown());
        EXPECT_EQ(Editor().cursor(), 0u);
        EXPECT_FALSE(Editor().hasSelection());
    });
    Run();
}

TEST_F(FindReplace, ReplaceAllWithTheQuestionNeinSkipsAbbruchStops) {
    StartWith("Nr. 1, Nr. 2, Nr. 3, Nr. 4\r\n");
    terminal.Key(kReplace);
    terminal.TypeText("Nr.");
    terminal.Key(key::Tab);
    terminal.TypeText("Nummer");
    terminal.Key(kAltA);
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_NE(FindText("Ersetzen?").y, -1);
        EXPECT_EQ(Marked(), "Nr.");
    });
    terminal.TypeText("j");
    // The matches start at 0, 7, 14 and 21. "Nummer" is three longer than "Nr.", so the second
    // moves to 10 and the third to 17; the Nein in between shifts nothing.
    terminal.Then([this] { EXPECT_EQ(Editor().selectionStart(), 10u); });
    terminal.Key(kAltN);
    terminal.Then([this] { EXPECT_EQ(Editor().selectionStart(), 17u); });
    terminal.TypeText("j");
    terminal.Key(key::Esc);  // Abbruch: the fourth stays
    terminal.Then([this] {
        EXPECT_EQ(FindText("Ersetzen?").y, -1);
        // Abbruch ends the run without a message, and the replacements made so far stay.
        EXPECT_FALSE(NotFoundShown());
        EXPECT_EQ(Editor().Text(), "Nummer 1, Nr. 2, Nummer 3, Nr. 4\r\n");
        EXPECT_TRUE(EditorShared().flags & tui::efReplaceAll);
        EXPECT_TRUE(EditorShared().flags & tui::efBackupFiles);
    });
    Run();
}

TEST_F(FindReplace, ReplaceAllWithoutTheQuestionEndsSilentlyFromTheCursorOn) {
    StartWith("x1 x2 x3\r\n");
    // The cursor now stands behind "x1", so that x is not replaced.
    terminal.Keys({key::Right, key::Right});
    terminal.Key(kReplace);
    terminal.TypeText("x");
    terminal.Key(key::Tab);
    terminal.TypeText("Pos ");
    // The question is ticked when the dialog opens, so Alt-Z turns it off here, and Alt-A turns
    // replace-all on.
    terminal.Keys({kAltZ, kAltA, key::Enter});
    terminal.Then([this] {
        EXPECT_FALSE(NotFoundShown());
        EXPECT_EQ(Editor().Text(), "x1 Pos 2 Pos 3\r\n");
    });
    // The replace-all bit stays on, but a find stops at its first match.
    terminal.Key(key::Home);
    Search(kFind, "Pos");
    terminal.Then([this] {
        EXPECT_EQ(Editor().Text(), "x1 Pos 2 Pos 3\r\n");
        EXPECT_EQ(Editor().selectionStart(), 3u);
        EXPECT_TRUE(EditorShared().flags & tui::efReplaceAll);
    });
    Run();
}

TEST_F(FindReplace, SearchAgainReplacesAgainAfterAReplace) {
    StartWith("a a a\r\n");
    terminal.Key(kReplace);
    terminal.TypeText("a");
    terminal.Key(key::Tab);
    terminal.TypeText("b");
    terminal.Keys({kAltZ, key::Enter});
    terminal.Then([this] { EXPECT_EQ(Editor().Text(), "b a a\r\n"); });
    // Repeats the whole last action, not just its search: the replacement goes on behind the b and
    // changes one more a.
    terminal.Key(kSearchAgain);
    terminal.Then([this] { EXPECT_EQ(Editor().Text(), "b b a\r\n"); });
    Run();
}

TEST_F(FindReplace, AReplaceAllThatReachesTheLimitShowsOneBoxAndStops) {
    // The text has 65517 bytes and each replacement adds two. The first gives 65519 and still
    // fits; the second would give 65521 and is refused.
    StartWith(std::string(65512, '-') + "a a a");
    terminal.Key(kReplace);
    terminal.TypeText("a");
    terminal.Key(key::Tab);
    terminal.TypeText("bbb");
    terminal.Keys({kAltZ, kAltA, key::Enter});
    terminal.Then([this] {
        EXPECT_NE(FindText("Der  H A U P T S P E I C H E R  ist  V O L L !").y, -1);
        EXPECT_EQ(Editor().Text().substr(65512), "bbb a a");
    });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        // One Enter is enough: the run has stopped at the refused match and not gone on to the
        // third a, which would have brought up a second box.
        EXPECT_EQ(FindText("Der  H A U P T S P E I C H E R  ist  V O L L !").y, -1);
        EXPECT_EQ(Editor().length(), 65519u);
    });
    Run();
}

TEST_F(FindReplace, TheQuestionStaysClearOfTheCursor) {
    std::string text;
    for (int line = 1; line <= 20; ++line) text += "Zeile " + std::to_string(line) + "\r\n";
    StartWith(text);
    // The match on screen row 2 lies under the box's place: the box goes down.
    terminal.Key(kReplace);
    terminal.TypeText("Zeile 1");
    terminal.Key(key::Tab);
    terminal.TypeText("Z");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        // The sum is row 15, well below the match. The box is 40 wide and so starts at column 20
        // of the 80.
        EXPECT_EQ(QuestionTop(), 1 + 23 - 2 - 7);
        EXPECT_EQ(Text(QuestionTop(), 20, 40), "╔═[■]════════ INFORMATION ═════════════╗");
    });
    terminal.Key(kAltN);
    // A match further down: the box stays at the top, centred.
    terminal.Key(kReplace);
    terminal.TypeText("Zeile 12");
    terminal.Key(key::Tab);
    // Nothing is typed after the Tab, as the field still holds the Z from the first run.
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(Editor().cursorPoint().line, 11);
        EXPECT_EQ(QuestionTop(), 2);
    });
    terminal.Key(key::Esc);
    Run();
}

TEST_F(FindReplace, GoToLineAndColumn) {
    // Line and column are kept as text, because they are typed into the dialog and one case types
    // something that is no number.
    struct Case {
        const char* name;
        const char* line;
        const char* column;
        tui::TextPoint after;  // column, line (0-based)
    };
    // The fourth case: column 4 is index 3, one step past the end of "ab" at index 2. The line
    // break counts as one step, so the cursor lands at the start of the next line, {0, 2}.
    const Case cases[] = {
        {"line 0 is line 1", "0", "3", {2, 0}},
        {"not a number is 1", "abc", "abc", {0, 0}},
        {"past the last line", "99", "1", {0, 3}},
        {"past the line end into the next line", "2", "4", {0, 2}},
        {"a short line: from the end it reached", "2", "2", {1, 1}},
    };
    StartWith("Seriennummer\r\nab\r\nLabeltext\r\nEnde");
    for (const Case& c : cases) {
        // Gives each case the same start, far to the right: moving from here to "ab" first reaches
        // that line's end, and column 2 must still come out as index 1.
        terminal.Keys({key::CtrlPgUp, key::End});  // column 13 of line 1
        terminal.Key(kGoto);
        terminal.TypeText(c.line);
        terminal.Key(kAltS);
        terminal.TypeText(c.column);
        terminal.Key(key::Enter);
        // The case is copied into the callback, which runs after this loop has ended.
        terminal.Then([this, c] { EXPECT_EQ(Editor().cursorPoint(), c.after) << c.name; });
    }
    Run();
}

}  // namespace
}  // namespace yal::workbench
