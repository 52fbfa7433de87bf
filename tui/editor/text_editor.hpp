#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>
#include <string_view>
#include <utility>

#include "tui/editor/editor_key_map.hpp"
#include "tui/editor/text_buffer.hpp"

namespace yal::tui {

struct EditorSharedState;
class View;
class ViewHost;

// A place in the text as the user sees it: line and screen column, both from 0 (tabs
// expanded to the next multiple of 8).
struct TextPoint {
    int column = 0;
    int line = 0;
    friend bool operator==(const TextPoint&, const TextPoint&) = default;
};

// The editing engine of an editor view: the text, the cursor, the marked block, the undo
// history, the part of the text in view, and every editing command. It draws nothing;
// the view shows what it holds.
//
// Lines end with CR LF as typed (a lone LF or CR also ends a line, for files from other
// systems); the cursor never stands inside a CR LF pair.
class TextEditor {
public:
    TextEditor();
    virtual ~TextEditor();
    TextEditor(const TextEditor&) = delete;
    TextEditor& operator=(const TextEditor&) = delete;

    // The editor whose text is the clipboard, or nullptr. It keeps no undo information.
    static TextEditor* clipboard;
    static void SetClipboard(TextEditor* editor);
    bool isClipboard() const { return clipboard == this; }

    // --- State
    const TextBuffer& buffer() const { return buffer_; }
    std::string Text() const { return buffer_.Text(); }
    std::size_t length() const { return buffer_.length(); }
    std::size_t cursor() const { return cursor_; }
    std::size_t selectionStart() const { return selectionStart_; }
    std::size_t selectionEnd() const { return selectionEnd_; }
    bool hasSelection() const { return selectionStart_ != selectionEnd_; }
    std::string SelectedText() const { return buffer_.Slice(selectionStart_, selectionEnd_); }
    bool modified = false;
    bool autoIndent = true;
    bool overwrite = false;
    bool keepsUndo = true;
    // A text shown but not to be changed: every edit is refused.
    bool readOnly = false;
    bool selecting() const { return selecting_; }
    bool canUndo() const { return !undo_.empty(); }
    std::size_t undoSteps() const { return undo_.size(); }

    // The undo history keeps the last changes, one step each (typing on in one run, as the
    // first Ctrl-U has always taken back the last line's typing, is one step), up to this
    // many steps or this many bytes of replaced text, whichever comes first; older steps
    // are forgotten.
    static constexpr std::size_t kMaxUndoSteps = 1000;
    static constexpr std::size_t kMaxUndoBytes = 1024 * 1024;

    // Replaces the whole text (loading); cursor to the start, nothing marked, no undo, not
    // modified. False when the text is too long.
    [[nodiscard]] bool SetText(std::string_view text);

    // --- Positions
    std::size_t LineStart(std::size_t position) const;
    std::size_t LineEnd(std::size_t position) const;
    std::size_t NextLineStart(std::size_t position) const;
    std::size_t PreviousLineStart(std::size_t position) const;
    std::size_t NextCharacter(std::size_t position) const;
    std::size_t PreviousCharacter(std::size_t position) const;
    std::size_t NextWord(std::size_t position) const;
    std::size_t PreviousWord(std::size_t position) const;
    // The screen column of a position within its line.
    int ColumnOf(std::size_t position) const;
    // The position at a screen column of the line starting at lineStart (inside a tab: the
    // tab itself; past the end: the line end).
    std::size_t PositionAtColumn(std::size_t lineStart, int column) const;
    // The position of a line and screen column; lines past the end give the last line.
    std::size_t PositionAt(TextPoint point) const;
    std::size_t StartOfLine(int line) const;
    // Lines (from 0) and screen column of the cursor; lines in the text (at least 1).
    TextPoint cursorPoint() const { return {ColumnOf(cursor_), cursorLine_}; }
    int lineCount() const { return breakCount_ + 1; }
    // Screen columns of the longest line, for the horizontal scroll range.
    int LongestLineWidth() const;
    // The word (or the run of other characters) around a position, for a double click.
    std::pair<std::size_t, std::size_t> WordAround(std::size_t position) const;

    // --- The part in view
    void SetViewSize(int columns, int rows);
    int viewColumns() const { return viewColumns_; }
    int viewRows() const { return viewRows_; }
    TextPoint delta() const { return delta_; }
    // Scrolls to a top-left point, kept inside the text.
    void ScrollTo(int column, int line);
    // Scrolls just enough to show the cursor; with centre, the cursor line goes mid-view.
    void TrackCursor(bool centre = false);
    // Where the view's top-left cell lies on the screen, for the dialogs placed by the cursor.
    int screenColumn = 0;
    int screenRow = 0;
    // The view that shows this editor: its program is the one the editor's dialogs run in.
    void SetView(const View* view) { view_ = view; }

    // --- Editing
    // Runs one key's action; false when the editor does not take it.
    virtual bool Perform(const EditorAction& action);
    // Runs a command; extend grows the marking from the cursor (Shift with a movement).
    virtual bool ExecuteCommand(std::uint16_t command, bool extend = false);
    // Types one character (insert or overwrite, replacing a marked block).
    virtual bool TypeCharacter(std::uint8_t character);
    // Inserts text at the cursor, replacing a marked block, with undo; selectIt marks the
    // inserted text. False (code 0 shown, nothing changed) when the result would not fit.
    bool InsertText(std::string_view text, bool selectIt = false);
    // A pasted text, inserted as it is (no auto-indent, no key taken as a command) as one
    // undo step; what does not fit is left out, and the memory box says so.
    void InsertPasted(std::string_view text);
    // Moves the cursor; extend marks from where the marking was anchored.
    void SetCursor(std::size_t position, bool extend = false);
    // Marks [from, to) and puts the cursor at its end (or start).
    void SetSelection(std::size_t from, std::size_t to, bool cursorAtStart = false);
    // Takes back the newest step of the history.
    void Undo();
    // Makes every change until EndUndoStep one step (a replace-all).
    void BeginUndoStep();
    void EndUndoStep();
    bool Copy();
    bool Cut();
    bool Paste();
    void ClearSelection();
    bool DeleteSelection();
    // Whether the commands the editor enables apply now (cmUndo, cmCut, cmCopy, cmPaste, cmClear).
    bool CommandEnabled(std::uint16_t command) const;

    // --- Search, replace, go to (the dialogs come through the editor dialog routine)
    void Find();
    void Replace();
    void SearchAgain();
    void GotoLine();
    // Moves as the go-to command does: by lines to line, keeping the screen column, then by
    // characters to column (both from 1), then centres the cursor line.
    void GoToLineAndColumn(int line, int column);
    // The text for the help on the word at the cursor: from the start of the word before the
    // cursor (trailing non-word characters included) up to the cursor.
    std::string WordBeforeCursor() const;

protected:
    // The program of the view that shows this editor; null for an editor on its own or in a
    // view that is in no program.
    ViewHost* host() const;
    // Replaces [from, to) by text and puts the cursor after it; undo is recorded unless
    // recordUndo is false. Shows code 0 and changes nothing when the text would not fit.
    bool ReplaceRange(std::size_t from, std::size_t to, std::string_view text, bool recordUndo = true);

private:
    struct UndoChange {
        std::size_t start = 0;     // where the changed run begins
        std::size_t length = 0;    // its length now
        std::string original;      // what it replaced
    };
    // Its changes are taken back last first.
    struct UndoStep {
        std::vector<UndoChange> changes;
    };

    bool IsBreakAt(std::size_t position) const;
    int BreaksBetween(std::size_t from, std::size_t to) const;
    // The position, moved past the LF when it stands between CR and LF.
    std::size_t OutsideLineEnds(std::size_t position) const;
    void MoveCursorTo(std::size_t position);
    void RecordUndo(std::size_t from, std::size_t to, std::size_t insertedLength);
    // Widens a change's run by an edit of [from, to) that touches it.
    void JoinChange(UndoChange& change, std::size_t from, std::size_t to, std::size_t insertedLength) const;
    void ForgetOldUndoSteps();
    void ClearUndo();
    bool MoveCommand(std::uint16_t command, bool extend);
    bool EditCommand(std::uint16_t command);
    std::size_t MovedBy(std::uint16_t command) const;
    std::size_t LinesFrom(std::size_t position, int lines) const;
    bool NewLine();
    bool DeleteRange(std::size_t from, std::size_t to);
    void DoSearch();
    void SearchFrom(const EditorSharedState& search, bool replacing, bool replaceAll);
    bool ReplaceFound(std::string_view replacement);

    TextBuffer buffer_;
    std::size_t cursor_ = 0;
    int cursorLine_ = 0;
    int breakCount_ = 0;
    std::size_t selectionStart_ = 0;
    std::size_t selectionEnd_ = 0;
    std::size_t anchor_ = 0;
    bool selecting_ = false;
    bool undoOpen_ = false;  // the next adjacent edit joins the last change
    std::deque<UndoStep> undo_;
    std::size_t undoBytes_ = 0;   // replaced text held by the history
    bool undoGrouping_ = false;   // between BeginUndoStep and EndUndoStep
    int viewColumns_ = 80;
    int viewRows_ = 24;
    TextPoint delta_;
    mutable int longestLine_ = -1;  // LongestLineWidth, until the text changes
    const View* view_ = nullptr;
};

}  // namespace yal::tui
