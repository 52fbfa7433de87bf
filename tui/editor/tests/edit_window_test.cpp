/*
 * Runs a whole application on a headless screen and checks edit windows by what appears there:
 * characters, colours, cursor and enabled commands. Keys and mouse events are only queued; they
 * take effect in Run, so checks on their results come after it. A text set directly on the editor
 * needs the view's Update before screen and scroll bars follow. Settings, clipboard and dialog
 * routine are shared by all editors, so the fixture starts with fresh settings, and a test that
 * sets the clipboard takes it back at its end.
 */
#include "tui/editor/edit_window.hpp"

#include <gtest/gtest.h>

#include <string>

#include "editor_test_support.hpp"
#include "platform/cp437.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/terminal/headless_terminal.hpp"
#include "platform/testing/program_run.hpp"
#include "tui/desktop.hpp"
#include "tui/editor/editor_commands.hpp"
#include "tui/editor/editor_flags.hpp"
#include "tui/editor/position_indicator.hpp"
#include "tui/history.hpp"
#include "tui/program.hpp"
#include "tui/scroll_bar.hpp"

namespace yal::tui {
namespace {

using namespace yal::tui::testing;
namespace key = platform::key;
using Code = EditorDialogCode;

// The application on an 80 x 25 headless screen with one edit window over the desktop:
// the window's text starts at screen column 1, row 2; its bottom frame row is row 23.
class EditWindowTest : public ::testing::Test {
protected:
    EditWindowTest() : terminal(80, 25), app(terminal) {
        // Makes Run return once the queued input is used up, so that a test can queue, run and
        // check several times.
        app.SetEndWhenInputRunsOut(true);
        app.Init();
        EditorShared() = {};
        window = Open("");
    }
    EditWindow* Open(std::string_view name) {
        // The window is handed over to the desktop; the pointer returned is only borrowed and ends
        // with the window.
        auto made = std::make_unique<EditWindow>(app.desktop()->GetExtent(), name, ++windows);
        return static_cast<EditWindow*>(app.InsertWindow(std::move(made)));
    }
    void Run() { app.Run(); }
    void Type(std::string_view utf8) { terminal.Type(utf8); }
    void Press(std::uint16_t code, std::uint8_t shiftState = 0) { terminal.PushKey(code, shiftState); }
    void Mouse(platform::EventKind kind, int column, int row, std::uint8_t shiftState = 0) {
        // A release has no button down any more, hence 0 for MouseUp and 1 for the other kinds.
        terminal.PushEvent(platform::InputEvent::Mouse(kind, column, row,
                                                       kind == platform::EventKind::MouseUp ? 0 : 1, shiftState));
    }
    // The characters of a screen row from a column on (CP437).
    std::string Cells(int row, int column, int count) const {
        // Code page 437 has one byte for each cell, so a screen column is also the offset in the
        // row's text.
        return std::string(terminal.picture().RowText(row).substr(static_cast<std::size_t>(column),
                                                                   static_cast<std::size_t>(count)));
    }
    std::uint8_t Attribute(int column, int row) const { return terminal.picture().at(column, row).attribute; }
    FileEditor& text() { return window->editor(); }

    // Declared before app, which is built on it and therefore has to be destroyed first.
    platform::HeadlessTerminal terminal;
    Application app;
    EditWindow* window = nullptr;
    int windows = 0;
};

TEST_F(EditWindowTest, TypedTextIsDrawnWithTabsAndTheIndicatorFollows) {
    Type("Hallo\tWelt");
    Press(key::Enter);
    Type("zwei");
    Run();
    EXPECT_EQ(text().Text(), "Hallo\tWelt\r\nzwei");
    // The tab after five characters reaches to column 8, which leaves three blanks before "Welt".
    EXPECT_EQ(Cells(2, 1, 14), "Hallo   Welt  ");
    EXPECT_EQ(Cells(3, 1, 6), "zwei  ");
    EXPECT_EQ(terminal.picture().cursorColumn, 5);
    EXPECT_EQ(terminal.picture().cursorRow, 3);
    // Indicator: the modified mark, " 2:5 " with the colon in its eighth column, double line.
    EXPECT_EQ(Cells(23, 2, 14), "\x0F\xCD\xCD\xCD\xCD 2:5 \xCD\xCD\xCD\xCD");
    EXPECT_EQ(Cells(23, 2 + PositionIndicator::ColonColumn, 1), ":");
}

TEST_F(EditWindowTest, TheIndicatorKeepsTheColonInPlace) {
    PositionIndicator& indicator = *window->indicator();
    indicator.SetValue({11, 1233}, false);
    Run();
    EXPECT_EQ(Cells(23, 2, 14), "\xCD\xCD" " 1234:12 \xCD\xCD\xCD");
    indicator.SetState(sfDragging, true);
    Run();
    EXPECT_EQ(Cells(23, 2, 14), "\xC4\xC4" " 1234:12 \xC4\xC4\xC4");
}

TEST_F(EditWindowTest, TheMarkedBlockIsDrawnInTheSelectedColour) {
    Type("abcdef");
    Press(key::Home);
    Press(key::Right);
    Press(key::Right, platform::shift::LeftShift);
    Press(key::Right, platform::shift::LeftShift);
    Run();
    EXPECT_EQ(text().SelectedText(), "bc");
    EditorView& view = *window->editorView();
    // The block covers offsets 1 and 2 of the text, which are screen columns 2 and 3; the cells on
    // both sides must keep the normal colour.
    EXPECT_EQ(Attribute(1, 2), view.GetColor(1));
    EXPECT_EQ(Attribute(2, 2), view.GetColor(2));
    EXPECT_EQ(Attribute(3, 2), view.GetColor(2));
    EXPECT_EQ(Attribute(4, 2), view.GetColor(1));
    // Were the two colours equal, the four checks above would prove nothing.
    EXPECT_NE(view.GetColor(1), view.GetColor(2));
}

TEST_F(EditWindowTest, CutAndUndoOnTheScreen) {
    EditWindow* clipboard = Open("");
    TextEditor::SetClipboard(&clipboard->editor());
    clipboard->Hide();
    // Opening the clipboard window made it the active one; the typing below reaches the text only
    // after this window is selected again.
    window->Select();
    Type("eins zwei drei");
    // Two word steps back from the end lead to "drei" and then "zwei". The marked step forward
    // takes "zwei " with its blank, offsets 5 to 10, which Shift-Del cuts.
    Press(key::CtrlLeft, platform::shift::Ctrl);
    Press(key::CtrlLeft, platform::shift::Ctrl);
    Press(key::CtrlRight, platform::shift::Ctrl | platform::shift::LeftShift);
    Press(key::Del, platform::shift::LeftShift);
    Run();
    EXPECT_EQ(Show(text()), "eins |drei");
    EXPECT_EQ(Cells(2, 1, 14), "eins drei     ");
    EXPECT_EQ(Cells(23, 7, 5), " 1:6 ");
    Press(0x1615, platform::shift::Ctrl);  // Ctrl-U
    Run();
    EXPECT_EQ(Cells(2, 1, 14), "eins zwei drei");
    // Undo brings the text back but leaves the clipboard as the cut filled it.
    EXPECT_EQ(clipboard->editor().Text(), "zwei ");
    // The clipboard editor goes with its window at the end of the test, so the shared pointer must
    // not stay behind.
    TextEditor::SetClipboard(nullptr);
}

TEST_F(EditWindowTest, APostedInsModeSwitchesToOverwriteWithABlockCursor) {
    Type("abc");
    Press(key::Home);
    Run();
    // The command is handled before the typed X, which therefore replaces the "a" instead of
    // moving it along.
    app.PutEvent(Event::Command(cmInsMode));
    Type("X");
    Run();
    EXPECT_TRUE(text().overwrite);
    EXPECT_EQ(text().Text(), "Xbc");
    EXPECT_EQ(terminal.picture().cursorShape, platform::CursorShape::Block);
}

TEST_F(EditWindowTest, MouseClickPlacesTheCursorAndDraggingMarks) {
    ASSERT_TRUE(text().SetText("erste Zeile\r\nzweite Zeile\r\ndritte"));
    window->editorView()->Update();
    Mouse(platform::EventKind::MouseDown, 4, 3);
    Mouse(platform::EventKind::MouseMove, 3, 4);
    Mouse(platform::EventKind::MouseUp, 3, 4);
    Run();
    EXPECT_EQ(Show(text()), "erste Zeile\r\nzwe[ite Zeile\r\ndr|]itte");
    Mouse(platform::EventKind::MouseDown, 60, 2);  // past the line end: the line end
    Mouse(platform::EventKind::MouseUp, 60, 2);
    Run();
    // A click without a drag also takes off the block marked before.
    EXPECT_EQ(Show(text()), "erste Zeile|\r\nzweite Zeile\r\ndritte");
}

TEST_F(EditWindowTest, ScrollBarsAndTextMoveTogether) {
    std::string many;
    for (int i = 1; i <= 100; ++i) many += "Zeile " + std::to_string(i) + "\r\n";
    ASSERT_TRUE(text().SetText(many));
    window->editorView()->Update();
    ScrollBar& vertical = *window->verticalScrollBar();
    // The line end after "Zeile 100" opens an empty last line, 101 in all; less the 21 rows in
    // view, the top line can go as far as 80.
    EXPECT_EQ(vertical.maxValue, 101 - 21);
    Press(key::PgDn);
    Run();
    // A page is one row less than the 21 in view: "Zeile 21", the last row before, becomes the
    // first.
    EXPECT_EQ(vertical.value, 20);
    EXPECT_EQ(Cells(2, 1, 9), "Zeile 21 ");
    vertical.SetValue(50);  // as a click on the bar would
    Run();
    EXPECT_EQ(text().delta().line, 50);
    EXPECT_EQ(Cells(2, 1, 9), "Zeile 51 ");
    terminal.PushEvent(platform::InputEvent::Mouse(platform::EventKind::MouseWheelDown, 10, 10, 0));
    Run();
    // One step of the wheel moves the text by three lines, from 50 to 53.
    EXPECT_EQ(text().delta().line, 53);
}

TEST_F(EditWindowTest, DecorationsShowOnlyWhileActive) {
    EXPECT_TRUE(window->verticalScrollBar()->GetState(sfVisible));
    EXPECT_TRUE(window->indicator()->GetState(sfVisible));
    EditWindow* second = Open("");
    EXPECT_FALSE(window->verticalScrollBar()->GetState(sfVisible));
    EXPECT_FALSE(window->horizontalScrollBar()->GetState(sfVisible));
    EXPECT_FALSE(window->indicator()->GetState(sfVisible));
    EXPECT_TRUE(second->indicator()->GetState(sfVisible));
    // Bounds count within the window and leave out the far edge. Its row 22 is screen row 23, as
    // the desktop starts one row down.
    EXPECT_EQ(window->horizontalScrollBar()->GetBounds(), Rect(18, 22, 78, 23));
    EXPECT_EQ(window->verticalScrollBar()->GetBounds(), Rect(79, 1, 80, 22));
    EXPECT_EQ(window->indicator()->GetBounds(), Rect(2, 22, 16, 23));
    EXPECT_TRUE(window->options & ofTileable);
}

TEST_F(EditWindowTest, AResizedWindowKeepsItsPartsInPlace) {
    window->Locate(Rect(0, 0, 40, 10));
    EXPECT_EQ(window->editorView()->GetBounds(), Rect(1, 1, 39, 9));
    // A frame one cell wide leaves 38 by 8 of 40 by 10. The editor must learn the new size as well
    // as the view.
    EXPECT_EQ(text().viewColumns(), 38);
    EXPECT_EQ(text().viewRows(), 8);
    EXPECT_EQ(window->horizontalScrollBar()->GetBounds(), Rect(18, 9, 38, 10));
    EXPECT_EQ(window->verticalScrollBar()->GetBounds(), Rect(39, 1, 40, 9));
    EXPECT_EQ(window->indicator()->GetBounds(), Rect(2, 9, 16, 10));
}

TEST_F(EditWindowTest, TitlesAndTheEditingCommands) {
    EXPECT_EQ(window->GetTitle(70), "Namenlos.000");
    EXPECT_FALSE(app.CommandEnabled(cmCut));
    EXPECT_FALSE(app.CommandEnabled(cmUndo));
    EXPECT_TRUE(app.CommandEnabled(cmFind));
    Type("ab");
    // Marking the "b" is what enables Cut; the typing before it is what enables Undo.
    Press(key::Left, platform::shift::LeftShift);
    Run();
    EXPECT_TRUE(app.CommandEnabled(cmCut));
    EXPECT_TRUE(app.CommandEnabled(cmUndo));
    EXPECT_FALSE(app.CommandEnabled(cmPaste));  // no clipboard
    EXPECT_TRUE(app.CommandEnabled(cmSave));
}

TEST_F(EditWindowTest, TheClipboardWindowCopiesPastesAndOnlyHides) {
    EditWindow* clipboard = Open("");
    TextEditor::SetClipboard(&clipboard->editor());
    clipboard->Hide();
    window->Select();
    EXPECT_EQ(clipboard->GetTitle(70), "Zwischenablage");
    Type("Block ");
    Press(key::Home);
    Press(key::End, platform::shift::LeftShift);
    Press(key::CtrlIns, platform::shift::Ctrl);
    // End without Shift takes off the mark and goes behind the text, so the paste adds a second
    // copy there. With nothing marked, Copy is disabled afterwards.
    Press(key::End);
    Press(key::Ins, platform::shift::LeftShift);
    Run();
    EXPECT_EQ(text().Text(), "Block Block ");
    EXPECT_EQ(Show(clipboard->editor()), "[Block |]");
    EXPECT_FALSE(app.CommandEnabled(cmCopy));
    EXPECT_TRUE(app.CommandEnabled(cmPaste));
    clipboard->Close();
    EXPECT_FALSE(clipboard->GetState(sfVisible));
    // Still owned by the desktop, the hidden window keeps its editor alive for later copies and
    // pastes.
    EXPECT_EQ(clipboard->owner(), app.desktop());
    TextEditor::SetClipboard(nullptr);
}

TEST_F(EditWindowTest, ClosingAModifiedTextAsksFirst) {
    DialogRecorder dialogs;
    Type("x");
    Run();
    dialogs.answers = {cmCancel};
    window->Close();
    EXPECT_EQ(window->owner(), app.desktop());
    dialogs.answers = {cmNo};
    window->Close();
    // The text has no file name, so both questions are SaveUntitled and not SaveModified.
    EXPECT_EQ(dialogs.codes(), (std::vector<Code>{Code::SaveUntitled, Code::SaveUntitled}));
    // Asked of the desktop, because window is no longer to be used once it has closed.
    EXPECT_EQ(app.desktop()->current(), nullptr);
}

TEST_F(EditWindowTest, FindAndReplaceMarkOnTheScreen) {
    DialogRecorder dialogs;
    ASSERT_TRUE(text().SetText("eins zwei eins zwei"));
    window->editorView()->Update();
    dialogs.replyUsed = true;
    // Upper case on purpose: without efCaseSensitive it still finds "zwei".
    dialogs.reply.findText = "ZWEI";
    dialogs.answers = {cmOK};
    Press(0x1011, platform::shift::Ctrl);  // Ctrl-Q F
    Press(0x2166);
    Run();
    EXPECT_EQ(Show(text()), "eins [zwei|] eins zwei");
    EXPECT_EQ(Attribute(6, 2), window->editorView()->GetColor(2));
    // The match ends at offset 9, which the indicator shows as column 10.
    EXPECT_EQ(Cells(23, 2, 14).substr(5, 5), " 1:10");

    dialogs.reply.replaceText = "drei";
    // Replacing starts at the cursor, behind the first match, so even with efReplaceAll the first
    // "zwei" stays.
    dialogs.reply.options = efReplaceAll;
    dialogs.answers = {cmOK};
    Press(0x1011, platform::shift::Ctrl);  // Ctrl-Q A
    Press(0x1E61);
    Run();
    EXPECT_EQ(text().Text(), "eins zwei eins drei");
    EXPECT_EQ(Cells(2, 1, 19), "eins zwei eins drei");
}

TEST_F(EditWindowTest, GoToMovesTheCursorAndTheIndicator) {
    DialogRecorder dialogs;
    ASSERT_TRUE(text().SetText("a\r\nbcd\r\ne"));
    dialogs.replyUsed = true;
    dialogs.reply.lineText = "2";
    dialogs.reply.columnText = "9";
    dialogs.answers = {cmOK};
    text().GotoLine();
    window->editorView()->Update();
    Run();
    EXPECT_EQ(Show(text()), "a\r\nbcd\r\ne|");
    EXPECT_EQ(Cells(23, 2, 14).substr(5, 5), " 3:2 ");
}

TEST_F(EditWindowTest, TheDefaultDialogsFindAndReportNothingFound) {
    ASSERT_TRUE(text().SetText("eins zwei"));
    window->editorView()->Update();
    Press(0x1011, platform::shift::Ctrl);  // Ctrl-Q F, then the find dialog
    Press(0x2166);
    // No recorder stands in for the dialogs here: the real find dialog takes these queued keys,
    // and Enter confirms it.
    Type("zwei");
    Press(key::Enter);
    Run();
    EXPECT_EQ(Show(text()), "eins [zwei|]");
    EXPECT_EQ(EditorShared().findText, "zwei");
    EXPECT_EQ(Histories().Entry(10, 0), "zwei");

    std::string shown;
    // Reads the screen as soon as the default dialog returns; after Run the message could already
    // be painted over.
    SetEditorDialog([&](EditorDialogCode code, EditorDialogData& data) {
        std::uint16_t result = DefaultEditorDialog(app, code, data);
        if (code == Code::SearchFailed)
            for (int row = 0; row < 25; ++row) shown += std::string(terminal.picture().RowText(row)) + "\n";
        return result;
    });
    // Searches again for "zwei" from behind its only match, so nothing is found.
    Press(0x260C, platform::shift::Ctrl);  // Ctrl-L
    Run();
    // The routine refers to local variables of this test and has to be removed before they go.
    SetEditorDialog({});
    EXPECT_NE(shown.find(" Ausdruck nicht gefunden."), std::string::npos);
    EXPECT_NE(shown.find("FEHLER"), std::string::npos);
}

TEST_F(EditWindowTest, AFileOpensInAWindowWithItsNameAsTitle) {
    yal::testing::TemporaryDirectory directory;
    yal::testing::WriteHostFile(directory / "BRIEF.TXT", "Sehr geehrte\r\nDamen");
    EditWindow* opened = Open(platform::DosNameOf(directory / "BRIEF.TXT"));
    ASSERT_NE(opened, nullptr);
    Run();
    // The title is the full path, because FileEditor keeps the name expanded.
    EXPECT_EQ(opened->GetTitle(70), opened->editor().fileName);
    // The new window lies over the fixture's own, so the same cells now show the file.
    EXPECT_EQ(Cells(2, 1, 12), "Sehr geehrte");
    EXPECT_EQ(Cells(3, 1, 5), "Damen");
}

}  // namespace
}  // namespace yal::tui
