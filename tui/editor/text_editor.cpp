/*
 * Keeps cursor, marking and view of a text in a TextBuffer and converts between byte positions and
 * lines and columns. There is no table of lines: cursorLine_ is brought up to date by counting the
 * breaks the cursor passes, and other lines are found by walking from the cursor. CR LF counts as
 * one character and one break; a lone CR or LF is a break too. SetCursor and SetSelection move the
 * cursor through MoveCursorTo, which never leaves it inside a pair, and then settle the marking
 * around it.
 */
#include "tui/editor/text_editor.hpp"

#include <algorithm>

#include "tui/editor/word_characters.hpp"
#include "tui/view.hpp"

namespace yal::tui {
namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr int TabWidth = 8;

bool IsLineEndCharacter(char c) { return c == CR || c == LF; }
// A tab always advances: from column 7 to 8, from column 8 to 16.
int NextTabStop(int column) { return (column / TabWidth + 1) * TabWidth; }

}  // namespace

TextEditor* TextEditor::clipboard = nullptr;

TextEditor::TextEditor() = default;

// The clipboard pointer does not own its editor, so it is cleared here before it could point to a
// destroyed object.
TextEditor::~TextEditor() {
    if (clipboard == this) clipboard = nullptr;
}

ViewHost* TextEditor::host() const { return view_ != nullptr ? view_->host() : nullptr; }

void TextEditor::SetClipboard(TextEditor* editor) {
    clipboard = editor;
    if (editor) {
        editor->keepsUndo = false;
        editor->ClearUndo();
    }
}

bool TextEditor::SetText(std::string_view text) {
    // Nothing else has been touched yet, so a text that is too long leaves the editor as it was.
    if (!buffer_.Assign(text)) return false;
    cursor_ = selectionStart_ = selectionEnd_ = anchor_ = 0;
    cursorLine_ = 0;
    // Counted after Assign, because BreaksBetween reads the new text from the buffer.
    breakCount_ = BreaksBetween(0, buffer_.length());
    selecting_ = false;
    ClearUndo();
    undoOpen_ = false;
    modified = false;
    delta_ = {};
    // A negative value means not measured; LongestLineWidth measures again when next asked.
    longestLine_ = -1;
    return true;
}

// --- Positions

bool TextEditor::IsBreakAt(std::size_t position) const {
    // A CR LF pair counts once, at its LF: in "a\r\nb" position 1 is no break, position 2 is. The
    // position must lie inside the text.
    char c = buffer_.at(position);
    if (c == LF) return true;
    return c == CR && (position + 1 >= buffer_.length() || buffer_.at(position + 1) != LF);
}

// A range that ends between CR and LF does not count that pair, and one that starts there does.
// Callers therefore use ends outside pairs.
int TextEditor::BreaksBetween(std::size_t from, std::size_t to) const {
    int breaks = 0;
    to = std::min(to, buffer_.length());
    for (std::size_t i = from; i < to; ++i) {
        char c = buffer_.at(i);
        if (IsLineEndCharacter(c) && IsBreakAt(i)) ++breaks;
    }
    return breaks;
}

std::size_t TextEditor::LineStart(std::size_t position) const {
    position = std::min(position, buffer_.length());
    while (position > 0 && !IsLineEndCharacter(buffer_.at(position - 1))) --position;
    return position;
}

std::size_t TextEditor::LineEnd(std::size_t position) const {
    std::size_t length = buffer_.length();
    while (position < length && !IsLineEndCharacter(buffer_.at(position))) ++position;
    // A position past the end skips the loop and is brought back to the length.
    return std::min(position, length);
}

std::size_t TextEditor::NextLineStart(std::size_t position) const {
    // LineEnd stops at the break and NextCharacter passes it. In the last line there is none, and
    // the result is the length of the text.
    return NextCharacter(LineEnd(position));
}

std::size_t TextEditor::PreviousLineStart(std::size_t position) const {
    std::size_t start = LineStart(position);
    if (start == 0) return 0;
    // Stepping back over the break lands at the end of the line before: in "ab\r\ncd" from 4 to 2,
    // and from there to 0.
    return LineStart(PreviousCharacter(start));
}

std::size_t TextEditor::NextCharacter(std::size_t position) const {
    std::size_t length = buffer_.length();
    if (position >= length) return length;
    if (buffer_.at(position) == CR && position + 1 < length && buffer_.at(position + 1) == LF) return position + 2;
    return position + 1;
}

std::size_t TextEditor::PreviousCharacter(std::size_t position) const {
    if (position == 0) return 0;
    if (position >= 2 && buffer_.at(position - 1) == LF && buffer_.at(position - 2) == CR) return position - 2;
    return position - 1;
}

// Passes the rest of the current word, then everything up to the next one: in "ab, cd" from 0 to 2
// and on to 4.
std::size_t TextEditor::NextWord(std::size_t position) const {
    std::size_t length = buffer_.length();
    while (position < length && IsWordCharacter(buffer_.byteAt(position))) ++position;
    while (position < length && !IsWordCharacter(buffer_.byteAt(position))) position = NextCharacter(position);
    return position;
}

// The reverse order of NextWord: first the gap, then the word, so from 4 in "ab, cd" it reaches 0.
std::size_t TextEditor::PreviousWord(std::size_t position) const {
    while (position > 0 && !IsWordCharacter(buffer_.byteAt(position - 1))) position = PreviousCharacter(position);
    while (position > 0 && IsWordCharacter(buffer_.byteAt(position - 1))) --position;
    return position;
}

int TextEditor::ColumnOf(std::size_t position) const {
    int column = 0;
    for (std::size_t i = LineStart(position); i < position; ++i)
        column = buffer_.at(i) == '\t' ? NextTabStop(column) : column + 1;
    return column;
}

std::size_t TextEditor::PositionAtColumn(std::size_t lineStart, int column) const {
    std::size_t end = LineEnd(lineStart);
    std::size_t position = lineStart;
    int at = 0;
    while (position < end) {
        int next = buffer_.at(position) == '\t' ? NextTabStop(at) : at + 1;
        // A column inside a tab gives the place before the tab: in "\tx" column 6 stays at the
        // start, since the tab ends at 8. A column past the line gives its end.
        if (next > column) break;
        at = next;
        ++position;
    }
    return position;
}

std::size_t TextEditor::LinesFrom(std::size_t position, int lines) const {
    std::size_t start = LineStart(position);
    for (; lines > 0; --lines) {
        std::size_t next = NextLineStart(start);
        // NextLineStart gives the text length for a last line without a break, which is no new
        // line: in "a\nb" the walk stays at 2. After a final break there is an empty line to go
        // to, so "a\n" leads from 0 to 2. The first test also covers an empty text, where next - 1
        // would underflow.
        if (next == start || (next == buffer_.length() && !IsLineEndCharacter(buffer_.at(next - 1)))) break;
        start = next;
    }
    for (; lines < 0 && start > 0; ++lines) start = PreviousLineStart(start);
    return start;
}

// Right only while cursorLine_ agrees with cursor_, as the difference between the two lines is
// what gets walked.
std::size_t TextEditor::StartOfLine(int line) const {
    // Counting from the cursor is short while the line is in view.
    return LinesFrom(cursor_, line - cursorLine_);
}

std::size_t TextEditor::PositionAt(TextPoint point) const {
    return PositionAtColumn(StartOfLine(std::max(point.line, 0)), std::max(point.column, 0));
}

int TextEditor::LongestLineWidth() const {
    if (longestLine_ >= 0) return longestLine_;
    // One pass over both halves of the buffer; it runs after every change of a long text.
    int longest = 0, column = 0;
    // The column is carried from one half to the next, because a line may run across the gap.
    for (std::string_view half : {buffer_.Front(), buffer_.Back()}) {
        for (char c : half) {
            if (c == CR || c == LF)
                column = 0;
            else
                column = c == '\t' ? NextTabStop(column) : column + 1;
            longest = std::max(longest, column);
        }
    }
    longestLine_ = longest;
    return longest;
}

std::pair<std::size_t, std::size_t> TextEditor::WordAround(std::size_t position) const {
    std::size_t end = std::min(position, LineEnd(position));
    std::size_t start = end;
    bool word = end < buffer_.length() && IsWordCharacter(buffer_.byteAt(end));
    // A cursor directly behind a word, as in "abc|", still belongs to that word.
    if (!word && start > 0 && IsWordCharacter(buffer_.byteAt(start - 1))) word = true, end = start;
    // An empty range tells the caller that there is no word here.
    if (!word) return {position, position};
    while (start > 0 && IsWordCharacter(buffer_.byteAt(start - 1))) --start;
    while (end < buffer_.length() && IsWordCharacter(buffer_.byteAt(end))) ++end;
    return {start, end};
}

// --- The part in view

void TextEditor::SetViewSize(int columns, int rows) {
    // At least one column and row, or TrackCursor would scroll the cursor just out of view.
    viewColumns_ = std::max(columns, 1);
    viewRows_ = std::max(rows, 1);
    // The same position is set again to have it limited anew: a taller view allows less scrolling.
    ScrollTo(delta_.column, delta_.line);
}

void TextEditor::ScrollTo(int column, int line) {
    // The last line may not rise above the bottom row: 31 lines in 4 rows stop at 27. The inner
    // max keeps the upper limit from going below 0, which std::clamp does not allow.
    delta_.line = std::clamp(line, 0, std::max(lineCount() - viewRows_, 0));
    delta_.column = std::clamp(column, 0, static_cast<int>(TextBuffer::MaxTextLength));
}

void TextEditor::TrackCursor(bool centre) {
    TextPoint at = cursorPoint();
    TextPoint wanted = delta_;
    if (at.column < wanted.column) wanted.column = at.column;
    // Scrolls just far enough to show the cursor in the last column: column 25 in a view of 20
    // starts at 6.
    if (at.column >= wanted.column + viewColumns_) wanted.column = at.column - viewColumns_ + 1;
    if (centre) {
        // May be negative near the start of the text; ScrollTo limits it.
        wanted.line = at.line - viewRows_ / 2;
    } else {
        if (at.line < wanted.line) wanted.line = at.line;
        if (at.line >= wanted.line + viewRows_) wanted.line = at.line - viewRows_ + 1;
    }
    ScrollTo(wanted.column, wanted.line);
}

// --- Cursor and marking

std::size_t TextEditor::OutsideLineEnds(std::size_t position) const {
    position = std::min(position, buffer_.length());
    // Between CR and LF the position moves on behind the LF, so an edit there cannot split the
    // pair.
    if (position > 0 && position < buffer_.length() && buffer_.at(position) == LF && buffer_.at(position - 1) == CR)
        ++position;
    return position;
}

void TextEditor::MoveCursorTo(std::size_t position) {
    position = OutsideLineEnds(position);
    // The breaks between the old and new place are counted, so cursor_ must still hold the old
    // one; it is set last.
    if (position > cursor_)
        cursorLine_ += BreaksBetween(cursor_, position);
    else
        cursorLine_ -= BreaksBetween(position, cursor_);
    cursor_ = position;
}

void TextEditor::SetCursor(std::size_t position, bool extend) {
    undoOpen_ = false;
    // Marking goes on either for this one call or for as long as selecting_ is set.
    bool marking = extend || selecting_;
    if (marking) {
        // A marking grows from its far end while the cursor stands at one of its ends.
        if (hasSelection() && cursor_ == selectionEnd_)
            anchor_ = selectionStart_;
        else if (hasSelection() && cursor_ == selectionStart_)
            anchor_ = selectionEnd_;
        else
            anchor_ = cursor_;
    }
    // Comes after the anchor is chosen, since that choice compares the old cursor with the ends of
    // the marking. With 2 to 5 marked and the cursor at 5, extending to 1 keeps anchor 2 and marks
    // 1 to 2.
    MoveCursorTo(position);
    if (marking) {
        selectionStart_ = std::min(anchor_, cursor_);
        selectionEnd_ = std::max(anchor_, cursor_);
    } else {
        selectionStart_ = selectionEnd_ = cursor_;
    }
}

void TextEditor::SetSelection(std::size_t from, std::size_t to, bool cursorAtStart) {
    undoOpen_ = false;
    // Neither end inside a CR LF pair.
    from = OutsideLineEnds(from);
    // An end before the start gives an empty marking at from instead of a reversed one.
    to = std::max(OutsideLineEnds(to), from);
    MoveCursorTo(cursorAtStart ? from : to);
    // The anchor is the end away from the cursor, so the marking has a fixed side whichever way it
    // was set.
    anchor_ = cursorAtStart ? to : from;
    selectionStart_ = from;
    selectionEnd_ = to;
}

void TextEditor::ClearSelection() {
    // The marking mode has to end as well, or the next SetCursor would start a new marking.
    selecting_ = false;
    selectionStart_ = selectionEnd_ = cursor_;
}

}  // namespace yal::tui
