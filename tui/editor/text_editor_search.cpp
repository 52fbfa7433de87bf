#include <algorithm>
#include <string>

#include "common/number_text.hpp"
#include "tui/editor/editor_commands.hpp"
#include "tui/editor/editor_dialog.hpp"
#include "tui/editor/editor_flags.hpp"
#include "tui/editor/search_engine.hpp"
#include "tui/editor/text_editor.hpp"

namespace yal::tui {
namespace {

// A dialog decides only the bits of its own check boxes; the other flags stay as they are.
constexpr std::uint16_t FindDialogBits = efCaseSensitive | efWholeWordsOnly;
constexpr std::uint16_t ReplaceDialogBits = FindDialogBits | efPromptOnReplace | efReplaceAll;

std::uint16_t TakeOptions(std::uint16_t flags, std::uint16_t options, std::uint16_t dialogBits) {
    return static_cast<std::uint16_t>((flags & ~dialogBits) | (options & dialogBits));
}

std::string Truncated(std::string text, std::size_t length) {
    if (text.size() > length) text.resize(length);
    return text;
}

// A go-to field: a number from 1 on; anything else counts as 1.
int GotoValue(const std::string& text) {
    std::int32_t value = 0;
    if (ParseNumber32(text, value) != 0 || value < 1) return 1;
    return value;
}

}  // namespace

EditorSharedState& EditorShared() {
    static EditorSharedState state;
    return state;
}

void TextEditor::Find() {
    EditorSharedState& search = EditorShared();
    EditorDialogData data;
    data.findText = search.findText;
    data.options = search.flags;
    if (EditorDialog(host(), EditorDialogCode::Find, data) == cmCancel) return;
    search.findText = Truncated(data.findText, MaxSearchTextLength);
    search.flags = TakeOptions(search.flags, data.options, FindDialogBits) & ~efDoReplace;
    DoSearch();
}

void TextEditor::Replace() {
    EditorSharedState& search = EditorShared();
    EditorDialogData data;
    data.findText = search.findText;
    data.replaceText = search.replaceText;
    data.options = search.flags;
    if (EditorDialog(host(), EditorDialogCode::Replace, data) == cmCancel) return;
    search.findText = Truncated(data.findText, MaxSearchTextLength);
    search.replaceText = Truncated(data.replaceText, MaxSearchTextLength);
    search.flags = TakeOptions(search.flags, data.options, ReplaceDialogBits) | efDoReplace;
    DoSearch();
}

void TextEditor::SearchAgain() { DoSearch(); }

bool TextEditor::ReplaceFound(std::string_view replacement) {
    if (!InsertText(replacement)) return false;
    TrackCursor();
    return true;
}

void TextEditor::DoSearch() {
    const EditorSharedState& search = EditorShared();
    if (search.findText.empty()) return;
    bool replacing = (search.flags & efDoReplace) != 0;
    // Only replacing goes on through the text; a find stops at its first match even when
    // the replace-all switch is left on from an earlier replace.
    bool replaceAll = replacing && (search.flags & efReplaceAll) != 0;
    // A replace-all is taken back with one Ctrl-U.
    if (replaceAll) BeginUndoStep();
    SearchFrom(search, replacing, replaceAll);
    if (replaceAll) EndUndoStep();
}

void TextEditor::SearchFrom(const EditorSharedState& search, bool replacing, bool replaceAll) {
    for (;;) {
        std::optional<std::size_t> found = FindForward(buffer_, cursor_, search.findText, search.flags);
        if (!found) {
            if (!replaceAll) EditorDialog(host(), EditorDialogCode::SearchFailed);
            return;
        }
        SetSelection(*found, *found + search.findText.size());
        TrackCursor();
        if (replacing) {
            std::uint16_t answer = cmYes;
            if (search.flags & efPromptOnReplace) {
                EditorDialogData data;
                TextPoint at = cursorPoint();
                data.cursorColumn = screenColumn + at.column - delta_.column;
                data.cursorRow = screenRow + at.line - delta_.line;
                answer = EditorDialog(host(), EditorDialogCode::ReplacePrompt, data);
            }
            if (answer == cmCancel) return;
            if (answer == cmYes && !ReplaceFound(search.replaceText)) return;
        }
        if (!replaceAll) return;
    }
}

// --- Go to

void TextEditor::GotoLine() {
    TextPoint at = cursorPoint();
    EditorDialogData data;
    data.lineText = std::to_string(at.line + 1);
    data.columnText = std::to_string(at.column + 1);
    if (EditorDialog(host(), EditorDialogCode::GotoLine, data) != cmOK) return;
    GoToLineAndColumn(GotoValue(data.lineText), GotoValue(data.columnText));
}

void TextEditor::GoToLineAndColumn(int line, int column) {
    int targetLine = std::min(std::max(line, 1), lineCount()) - 1;
    std::size_t lineStart = StartOfLine(targetLine);
    std::size_t position = PositionAtColumn(lineStart, ColumnOf(cursor_));
    // Then character by character from the column the line let the cursor reach (a short
    // line stops it early); to the right over line ends as the arrow keys go, to the left
    // never out of the wanted line. A tab is one step.
    int steps = column - (ColumnOf(position) + 1);
    for (; steps > 0; --steps) position = NextCharacter(position);
    for (; steps < 0 && position > lineStart; ++steps) position = PreviousCharacter(position);
    SetCursor(position);
    TrackCursor(true);
}

std::string TextEditor::WordBeforeCursor() const { return buffer_.Slice(PreviousWord(cursor_), cursor_); }

}  // namespace yal::tui
