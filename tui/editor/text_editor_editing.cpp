/*
 * Takes keys, commands and clipboard requests and turns them into edits or cursor moves. Perform
 * passes a key's action to TypeCharacter or ExecuteCommand, and ExecuteCommand splits movements
 * from edits. The edits meet in ReplaceRange, which saves the replaced text for undo, changes the
 * buffer, then mends the line counts, cursor and marking. Undo replays saved text through the same
 * function with recording off. The flag undoOpen_ ties these together: while it is set, a touching
 * edit may join the newest undo step, so code that needs a step of its own clears it.
 */
#include <algorithm>

#include "tui/editor/editor_commands.hpp"
#include "tui/editor/editor_dialog.hpp"
#include "tui/editor/text_editor.hpp"

namespace yal::tui {

// --- The one place that changes the text

bool TextEditor::ReplaceRange(std::size_t from, std::size_t to, std::string_view text, bool recordUndo) {
    if (readOnly) return false;
    std::size_t length = buffer_.length();
    // Out-of-range positions shrink to an empty range: with length 10, a call for 12 to 15 becomes
    // 10 to 10, an insertion at the end.
    to = std::min(to, length);
    from = std::min(from, to);
    // The size is judged with the old range already taken out, so a full text still accepts a
    // replacement no longer than what it replaces.
    if (!TextBuffer::Fits(length - (to - from) + text.size())) {
        EditorDialog(host(), EditorDialogCode::OutOfMemory);
        return false;
    }
    // This must come before the buffer changes, because JoinChange reads the text about to be
    // replaced out of the buffer.
    if (recordUndo && keepsUndo) RecordUndo(from, to, text.size());

    // Only the characters next to the change can gain or lose a line break (a CR meeting or
    // leaving its LF), so the line counts are mended from a window around it.
    std::size_t windowStart = from > 0 ? from - 1 : 0;
    // Replacing 6 to 7 by four characters counts the breaks from 5 to 8 before the change and from
    // 5 to 11 after it; the difference corrects breakCount_.
    int breaksBefore = BreaksBetween(windowStart, to + 1);
    // The line of from is worked out from the cursor's known line, so only the stretch between the
    // two is counted, not the text from its start.
    int lineOfFrom = from <= cursor_ ? cursorLine_ - BreaksBetween(from, cursor_)
                                     : cursorLine_ + BreaksBetween(cursor_, from);
    bool breakBeforeFrom = from > 0 && IsBreakAt(from - 1);

    bool replaced = buffer_.Replace(from, to, text);
    (void)replaced;  // the size was checked above
    longestLine_ = -1;

    breakCount_ += BreaksBetween(windowStart, from + text.size() + 1) - breaksBefore;
    // The character before from is not replaced, yet it may start or stop being a break when its
    // neighbour changes, and that shifts the line from lies on.
    lineOfFrom += (from > 0 && IsBreakAt(from - 1) ? 1 : 0) - (breakBeforeFrom ? 1 : 0);
    // Position and line are reset together, since the old pair describes the text before the
    // change; the move past the inserted text then starts from a matching pair.
    cursor_ = from;
    cursorLine_ = lineOfFrom;
    MoveCursorTo(from + text.size());
    selectionStart_ = selectionEnd_ = anchor_ = cursor_;
    selecting_ = false;
    modified = true;
    // A replay by Undo leaves this false, so typing after an undo starts a new step.
    undoOpen_ = recordUndo;
    return true;
}

// Must be called while the buffer still holds the text before the edit. Only characters outside
// the run are added to original, since those inside it were put there by the change itself. A new
// change comes in as an empty run at from, so its original becomes just the replaced text.
void TextEditor::JoinChange(UndoChange& change, std::size_t from, std::size_t to, std::size_t insertedLength) const {
    std::size_t runStart = change.start;
    std::size_t runEnd = change.start + change.length;
    std::string before = from < runStart ? buffer_.Slice(from, std::min(to, runStart)) : std::string();
    std::string after = to > runEnd ? buffer_.Slice(std::max(from, runEnd), to) : std::string();
    change.original = before + change.original + after;
    change.start = std::min(from, runStart);
    // Uses the start just lowered above. For a run at 5 of length 3, a backspace over 7 to 8 gives
    // 8 - 1 + 0 - 5 = 2, and original stays as it was.
    change.length = std::max(to, runEnd) - (to - from) + insertedLength - change.start;
}

void TextEditor::RecordUndo(std::size_t from, std::size_t to, std::size_t insertedLength) {
    // An edit joins the last change while nothing else happened in between and it touches
    // the changed run (typing on, backspacing over it, deleting after it); within a step
    // that BeginUndoStep opened, every edit is a change of that step.
    bool joins = false;
    // A step with several changes, as a replace-all leaves, is not extended. Touching includes
    // both ends: with a run from 10 to 13, typing at 13 joins it and typing at 15 does not.
    if (!undoGrouping_ && undoOpen_ && !undo_.empty() && undo_.back().changes.size() == 1) {
        const UndoChange& last = undo_.back().changes.back();
        joins = from <= last.start + last.length && to >= last.start;
    }
    if (!joins && !undoGrouping_) undo_.push_back({});
    if (!joins) undo_.back().changes.push_back({from, 0, {}});
    UndoChange& change = undo_.back().changes.back();
    // The old size comes off before the join and the new size goes on after it, so undoBytes_
    // stays the sum of the stored originals.
    undoBytes_ -= change.original.size();
    JoinChange(change, from, to, insertedLength);
    undoBytes_ += change.original.size();
    ForgetOldUndoSteps();
}

void TextEditor::ForgetOldUndoSteps() {
    // The newest step stays, however large: it is the one the user is most likely to want.
    while (undo_.size() > 1 && (undo_.size() > kMaxUndoSteps || undoBytes_ > kMaxUndoBytes)) {
        for (const UndoChange& change : undo_.front().changes) undoBytes_ -= change.original.size();
        undo_.pop_front();
    }
}

// Grouping ends too, so a later EndUndoStep returns at once instead of reaching for the last step
// of an empty history.
void TextEditor::ClearUndo() {
    undo_.clear();
    undoBytes_ = 0;
    undoGrouping_ = false;
}

// Pushes an empty step for RecordUndo to fill. Without undo no group opens, and EndUndoStep then
// does nothing.
void TextEditor::BeginUndoStep() {
    if (!keepsUndo) return;
    undo_.push_back({});
    undoGrouping_ = true;
}

void TextEditor::EndUndoStep() {
    if (!undoGrouping_) return;
    undoGrouping_ = false;
    // A group that made a single change would otherwise pass the join test, and the next typing
    // would grow it.
    undoOpen_ = false;
    // An empty step would cost the user an undo that changes nothing.
    if (undo_.back().changes.empty()) undo_.pop_back();
    ForgetOldUndoSteps();
}

void TextEditor::Undo() {
    if (undo_.empty()) return;
    // The step leaves the history before it is replayed and the replay is not recorded, so an undo
    // cannot itself be undone.
    UndoStep last = std::move(undo_.back());
    undo_.pop_back();
    for (const UndoChange& change : last.changes) undoBytes_ -= change.original.size();
    // Each start is valid only in the text as it stood after the changes before it. Replacing both
    // a's of "a a" by "bb" stores starts 0 and 3; restoring the one at 0 first would shift the
    // text and make 3 wrong.
    for (auto change = last.changes.rbegin(); change != last.changes.rend(); ++change)
        ReplaceRange(change->start, change->start + change->length, change->original, false);
    TrackCursor();
}

// --- Typing and deleting

bool TextEditor::TypeCharacter(std::uint8_t character) {
    if (character < 0x20 && character != '\t') return false;
    std::string_view text(reinterpret_cast<const char*>(&character), 1);
    // A marked block is replaced in either mode. Overwriting stops at the line end, where the
    // character is inserted, so typing does not eat the line break.
    if (hasSelection())
        ReplaceRange(selectionStart_, selectionEnd_, text);
    else if (overwrite && cursor_ < LineEnd(cursor_))
        ReplaceRange(cursor_, cursor_ + 1, text);
    else
        ReplaceRange(cursor_, cursor_, text);
    TrackCursor();
    return true;
}

bool TextEditor::InsertText(std::string_view text, bool selectIt) {
    std::size_t from = hasSelection() ? selectionStart_ : cursor_;
    std::size_t to = hasSelection() ? selectionEnd_ : cursor_;
    if (!ReplaceRange(from, to, text)) return false;
    if (selectIt) {
        // ReplaceRange has dropped the marking, so it is set again here; closing the step keeps
        // later typing out of this insertion.
        SetSelection(from, from + text.size());
        undoOpen_ = false;
    }
    TrackCursor();
    return true;
}

void TextEditor::InsertPasted(std::string_view text) {
    std::size_t from = hasSelection() ? selectionStart_ : cursor_;
    std::size_t to = hasSelection() ? selectionEnd_ : cursor_;
    // The marked block counts as room because it goes: with 5 characters free and 3 marked, 8 fit.
    std::size_t room = TextBuffer::MaxTextLength - (buffer_.length() - (to - from));
    std::string_view fitting = text.substr(0, room);
    // Never half a line end: the CR without its LF would end a line the text does not have.
    if (fitting.size() < text.size() && !fitting.empty() && fitting.back() == '\r') fitting.remove_suffix(1);
    // When nothing fits, the marked block is left alone and only the message appears.
    if (!fitting.empty()) {
        undoOpen_ = false;  // a paste is a step of its own, never part of the typing before it
        ReplaceRange(from, to, fitting);
        // ReplaceRange has just reopened the step, so it is closed again to keep later typing out
        // of the paste.
        undoOpen_ = false;
        TrackCursor();
    }
    if (fitting.size() < text.size()) EditorDialog(host(), EditorDialogCode::OutOfMemory);
}

bool TextEditor::NewLine() {
    std::size_t from = hasSelection() ? selectionStart_ : cursor_;
    std::string text = "\r\n";
    // Copies the blanks at the line's start, but only as far as the break point: with four leading
    // spaces and the cursor after the second, the new line gets two.
    if (autoIndent) {
        std::size_t start = LineStart(from);
        std::size_t end = start;
        while (end < from && (buffer_.at(end) == ' ' || buffer_.at(end) == '\t')) ++end;
        text += buffer_.Slice(start, end);
    }
    return InsertText(text);
}

bool TextEditor::DeleteRange(std::size_t from, std::size_t to) {
    if (from >= to) return false;
    bool done = ReplaceRange(from, to, {});
    TrackCursor();
    return done;
}

bool TextEditor::DeleteSelection() {
    if (!hasSelection()) return false;
    return DeleteRange(selectionStart_, selectionEnd_);
}

bool TextEditor::EditCommand(std::uint16_t command) {
    // A known command returns true even when it changed nothing, so its key still counts as taken.
    switch (command) {
        case cmNewLine: NewLine(); return true;
        case cmBackSpace:
            if (!DeleteSelection()) DeleteRange(PreviousCharacter(cursor_), cursor_);
            return true;
        case cmDelChar:
            if (!DeleteSelection()) DeleteRange(cursor_, NextCharacter(cursor_));
            return true;
        case cmDelWord: DeleteRange(cursor_, NextWord(cursor_)); return true;
        case cmDelStart: DeleteRange(LineStart(cursor_), cursor_); return true;
        case cmDelEnd: DeleteRange(cursor_, LineEnd(cursor_)); return true;
        case cmDelLine: DeleteRange(LineStart(cursor_), NextLineStart(cursor_)); return true;
        case cmInsMode: overwrite = !overwrite; return true;
        case cmIndentMode: autoIndent = !autoIndent; return true;
        case cmStartSelect:
            ClearSelection();
            selecting_ = true;
            anchor_ = cursor_;
            return true;
        case cmHideSelect: ClearSelection(); return true;
        case cmUndo: Undo(); return true;
        case cmCut: Cut(); return true;
        case cmCopy: Copy(); return true;
        case cmPaste: Paste(); return true;
        case cmClear: DeleteSelection(); return true;
        case cmFind: Find(); return true;
        case cmReplace: Replace(); return true;
        case cmSearchAgain: SearchAgain(); return true;
        default: return false;
    }
}

// --- Moving

std::size_t TextEditor::MovedBy(std::uint16_t command) const {
    int column = ColumnOf(cursor_);
    switch (command) {
        case cmCharLeft: return PreviousCharacter(cursor_);
        case cmCharRight: return NextCharacter(cursor_);
        case cmWordLeft: return PreviousWord(cursor_);
        case cmWordRight: return NextWord(cursor_);
        case cmLineStart: return LineStart(cursor_);
        case cmLineEnd: return LineEnd(cursor_);
        case cmLineUp: return PositionAtColumn(LinesFrom(cursor_, -1), column);
        case cmLineDown: return PositionAtColumn(LinesFrom(cursor_, 1), column);
        // A page is one row less than the view: 24 rows move 23 lines.
        case cmPageUp: return PositionAtColumn(LinesFrom(cursor_, -(viewRows_ - 1)), column);
        case cmPageDown: return PositionAtColumn(LinesFrom(cursor_, viewRows_ - 1), column);
        case cmTextStart: return 0;
        case cmTextEnd: return buffer_.length();
        default: return cursor_;
    }
}

bool TextEditor::MoveCommand(std::uint16_t command, bool extend) {
    SetCursor(MovedBy(command), extend);
    // A page move scrolls the view with the cursor, so the cursor keeps its row.
    if (command == cmPageUp || command == cmPageDown) {
        int step = std::max(viewRows_ - 1, 1);
        ScrollTo(delta_.column, delta_.line + (command == cmPageDown ? step : -step));
    }
    // Brings the cursor into view where ScrollTo was held back at an end of the text.
    TrackCursor();
    return true;
}

bool TextEditor::ExecuteCommand(std::uint16_t command, bool extend) {
    if (IsCursorMovement(command)) return MoveCommand(command, extend);
    return EditCommand(command);
}

bool TextEditor::Perform(const EditorAction& action) {
    switch (action.kind) {
        case EditorAction::Kind::None: return false;
        case EditorAction::Kind::Prefix: return true;
        case EditorAction::Kind::Command: return ExecuteCommand(action.command, action.extendSelection);
        case EditorAction::Kind::Character: return TypeCharacter(action.character);
    }
    return false;
}

// --- Clipboard

bool TextEditor::Copy() {
    if (!clipboard || isClipboard() || !hasSelection()) return false;
    // The clipboard's own marking is replaced, so it always holds exactly the last block.
    return clipboard->InsertText(SelectedText(), true);
}

// The block is deleted only once the copy succeeded, so a clipboard without room does not lose it.
bool TextEditor::Cut() { return Copy() && DeleteSelection(); }

bool TextEditor::Paste() {
    if (!clipboard || isClipboard() || !clipboard->hasSelection()) return false;
    // Unlike InsertPasted, this goes in whole or not at all.
    return InsertText(clipboard->SelectedText());
}

bool TextEditor::CommandEnabled(std::uint16_t command) const {
    switch (command) {
        case cmUndo: return canUndo();
        case cmCut:
        case cmCopy: return hasSelection() && !isClipboard();
        case cmPaste: return !isClipboard() && clipboard && clipboard->hasSelection();
        case cmClear: return hasSelection();
        default: return true;
    }
}

}  // namespace yal::tui
