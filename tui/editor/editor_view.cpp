/*
 * Connects a file editor to the screen: events become calls on the editor, and Update then carries
 * its state back to the cursor, scroll bars, indicator, command states and text. The editor holds
 * the text, cursor, marking and scroll offset (delta); the view holds the key map and the pointers
 * to its decorations. Each path that changes the editor must end in Update, or the screen keeps
 * showing the old state. Scroll bars work both ways, and the updating_ flag keeps the two
 * directions apart.
 */
#include "tui/editor/editor_view.hpp"

#include <algorithm>

#include "tui/editor/editor_commands.hpp"
#include "tui/editor/position_indicator.hpp"
#include "tui/view_host.hpp"
#include "tui/scroll_bar.hpp"

namespace yal::tui {
namespace {

// The commands an editor enables while it has the focus.
constexpr std::uint16_t kEditingCommands[] = {cmUndo, cmCut,          cmCopy, cmPaste,  cmClear,
                                              cmFind, cmReplace, cmSearchAgain, cmSave, cmSaveAs};

// The range covers the editor's own commands, 500 to 522, so a new one outside it would not reach
// the editor. Saving is missing here because HandleCommand deals with it first.
bool IsEditorCommand(std::uint16_t command) {
    switch (command) {
        case cmUndo: case cmCut: case cmCopy: case cmPaste: case cmClear:
        case cmFind: case cmReplace: case cmSearchAgain:
            return true;
        default:
            return command >= cmCharLeft && command <= cmIndentMode;
    }
}

constexpr int WheelLines = 3;

}  // namespace

// Takes ownership of the editor, which must not be null. The scroll bars and the indicator belong
// to others and may each be null.
EditorView::EditorView(const Rect& bounds, ScrollBar* horizontal, ScrollBar* vertical, PositionIndicator* indicator,
                       std::unique_ptr<FileEditor> editor)
    : View(bounds), editor_(std::move(editor)), horizontal_(horizontal), vertical_(vertical), indicator_(indicator) {
    editor_->SetView(this);
    options |= ofSelectable;
    growMode = gfGrowHiX | gfGrowHiY;
    eventMask |= evMouseMove | evMouseAuto | evMouseUp | evMouseWheel | evPaste | evBroadcast;
    // The editor needs the size before the first Update, which reads its scroll offset.
    editor_->SetViewSize(size_.x, size_.y);
    // Hidden until SetState reports the window as active.
    ShowDecorations(false);
    ShowCursor();
    Update();
}

// --- Showing the state

void EditorView::Update() {
    Point global = MakeGlobal({0, 0});
    editor_->screenColumn = global.x;
    editor_->screenRow = global.y;
    TextPoint at = editor_->cursorPoint();
    TextPoint delta = editor_->delta();
    // Text coordinates less the scroll offset: column 85 with an offset of 10 puts the cursor in
    // view column 75.
    SetCursor(at.column - delta.column, at.line - delta.line);
    if (editor_->overwrite)
        BlockCursor();
    else
        NormalCursor();
    SyncScrollBars();
    if (indicator_) indicator_->SetValue(at, editor_->modified);
    if (GetState(sfFocused)) UpdateCommands();
    DrawView();
}

void EditorView::SyncScrollBars() {
    // While this is set, HandleEvent ignores scroll bar broadcasts. Otherwise one sent while the
    // horizontal bar is being set would scroll the editor to the vertical bar's outdated value.
    updating_ = true;
    TextPoint delta = editor_->delta();
    if (horizontal_) {
        // The cursor may stand to the right of the longest line, so its column counts as well. A
        // width of 100 in a view of 78 columns gives a maximum of 23, which shows columns 23 to
        // 100 and so leaves a cell for the cursor after the last character. The maximum is never
        // below the current offset.
        int width = std::max(editor_->LongestLineWidth(), editor_->cursorPoint().column);
        horizontal_->SetParams(delta.column, 0, std::max(width - size_.x + 1, delta.column), std::max(size_.x / 2, 1), 1);
    }
    // With 100 lines and 20 rows the maximum is 80, and a page step of 19 keeps one line of the
    // previous page in sight.
    if (vertical_)
        vertical_->SetParams(delta.line, 0, std::max(editor_->lineCount() - size_.y, 0), std::max(size_.y - 1, 1), 1);
    updating_ = false;
}

// Without the focus every listed command is disabled, whatever the editor's state. Commands
// already in the right state are skipped, and an editor in no program has nothing to update.
void EditorView::UpdateCommands() {
    ViewHost* program = host();
    if (!program) return;
    for (std::uint16_t command : kEditingCommands) {
        bool enable = GetState(sfFocused) && editor_->CommandEnabled(command);
        if (enable == program->CommandEnabled(command)) continue;
        if (enable)
            program->EnableCommands({command});
        else
            program->DisableCommands({command});
    }
}

void EditorView::ShowDecorations(bool show) {
    for (View* view : {static_cast<View*>(horizontal_), static_cast<View*>(vertical_), static_cast<View*>(indicator_)}) {
        if (!view) continue;
        if (show)
            view->Show();
        else
            view->Hide();
    }
}

// Walks the text once from the first visible line, building each row in a buffer before it is
// written. Columns are counted from the line's start even when scrolled sideways, because the
// width of a tab depends on its column.
void EditorView::Draw() {
    const TextBuffer& text = editor_->buffer();
    TextPoint delta = editor_->delta();
    std::uint8_t normal = GetColor(1);
    std::uint8_t marked = GetColor(2);
    std::size_t lineStart = editor_->StartOfLine(delta.line);
    bool pastEnd = delta.line >= editor_->lineCount();
    DrawBuffer buffer(size_.x);
    for (int row = 0; row < size_.y; ++row) {
        // Blanking the row first also wipes the rows below the end of the text.
        buffer.MoveChar(0, ' ', normal, size_.x);
        if (!pastEnd) {
            std::size_t lineEnd = editor_->LineEnd(lineStart);
            int column = 0;
            for (std::size_t at = lineStart; at < lineEnd && column < delta.column + size_.x; ++at) {
                std::uint8_t c = text.byteAt(at);
                // A tab runs to the next multiple of 8: from column 3 to 8, and from column 8 to
                // 16.
                int next = c == '\t' ? (column / 8 + 1) * 8 : column + 1;
                bool isMarked = at >= editor_->selectionStart() && at < editor_->selectionEnd();
                for (int cell = column; cell < next; ++cell) {
                    int x = cell - delta.column;
                    // A tab cut by the left or right edge still draws the cells that are in view.
                    if (x < 0 || x >= size_.x) continue;
                    buffer.PutChar(x, c == '\t' ? ' ' : c);
                    buffer.PutAttribute(x, isMarked ? marked : normal);
                }
                column = next;
            }
            // A marked line end shows as one marked cell after the line.
            if (lineEnd < text.length() && lineEnd >= editor_->selectionStart() && lineEnd < editor_->selectionEnd()) {
                // Only the attribute changes; the cell keeps the blank it was given at the start
                // of the row.
                int x = editor_->ColumnOf(lineEnd) - delta.column;
                if (x >= 0 && x < size_.x) buffer.PutAttribute(x, marked);
            }
            std::size_t next = editor_->NextLineStart(lineStart);
            // The last line has no successor, so the rows after it stay blank instead of repeating
            // it.
            pastEnd = next == lineStart || lineEnd >= text.length();
            lineStart = next;
        }
        WriteLine(0, row, size_.x, 1, buffer);
    }
}

// --- Events

bool EditorView::HandleKey(const Event& event) {
    // The key map may only remember a prefix here; the editor gets that action too, and its answer
    // decides whether the key counts as used.
    EditorAction action = keyMap_.Translate(platform::InputEvent::Key(event.keyCode, event.shiftState));
    if (!editor_->Perform(action)) return false;
    Update();
    return true;
}

bool EditorView::HandleCommand(std::uint16_t command) {
    if (command == cmSave) {
        editor_->Save();
    } else if (command == cmSaveAs) {
        editor_->SaveAs();
    } else if (IsEditorCommand(command)) {
        editor_->ExecuteCommand(command);
    } else {
        // The event stays uncleared, so other views can still handle the command.
        return false;
    }
    Update();
    return true;
}

std::size_t EditorView::PositionAtMouse(Point global) const {
    Point local = MakeLocal(global);
    TextPoint delta = editor_->delta();
    return editor_->PositionAt({delta.column + std::max(local.x, 0), delta.line + std::max(local.y, 0)});
}

// Keeps reading events itself until the button is released, so the whole drag is handled within
// one mouse-down event. A double click marks a word; a plain click sets the cursor, and with Shift
// it extends the marking.
void EditorView::TrackMouse(Event& event) {
    bool extend = (event.shiftState & (platform::shift::LeftShift | platform::shift::RightShift)) != 0;
    if (event.doubleClick) {
        auto [start, end] = editor_->WordAround(PositionAtMouse(event.where));
        editor_->SetSelection(start, end);
    } else {
        editor_->SetCursor(PositionAtMouse(event.where), extend);
    }
    Update();
    for (;;) {
        GetEvent(event);
        // The end of input must stop the loop too, as no button release would follow.
        if (InputEnded() || event.what == evMouseUp) break;
        // Other events, such as keys, are dropped while the button is held.
        if (!(event.what & (evMouseMove | evMouseAuto))) continue;
        // Dragging past an edge scrolls the text that way.
        Point local = MakeLocal(event.where);
        TextPoint delta = editor_->delta();
        int dx = local.x < 0 ? -1 : (local.x >= size_.x ? 1 : 0);
        int dy = local.y < 0 ? -1 : (local.y >= size_.y ? 1 : 0);
        if (dx != 0 || dy != 0) editor_->ScrollTo(delta.column + dx, delta.line + dy);
        Point inside{std::clamp(local.x, 0, size_.x - 1), std::clamp(local.y, 0, size_.y - 1)};
        editor_->SetCursor(PositionAtMouse(MakeGlobal(inside)), true);
        Update();
    }
}

void EditorView::HandleEvent(Event& event) {
    View::HandleEvent(event);
    switch (event.what) {
        case evMouseDown:
            TrackMouse(event);
            ClearEvent(event);
            break;
        case evMouseWheel: {
            TextPoint delta = editor_->delta();
            // One wheel step moves three lines, with the sign giving the direction.
            editor_->ScrollTo(delta.column, delta.line + event.wheel * WheelLines);
            Update();
            ClearEvent(event);
            break;
        }
        case evKeyDown:
            if (HandleKey(event)) ClearEvent(event);
            break;
        case evPaste:
            editor_->InsertPasted(event.pastedText);
            Update();
            ClearEvent(event);
            break;
        case evCommand:
            if (HandleCommand(event.command)) ClearEvent(event);
            break;
        case evBroadcast:
            // The broadcast is not cleared, since other views may listen too. If a bar is missing,
            // the editor's own offset stands in for its value.
            if (event.command == cmScrollBarChanged && !updating_ &&
                (event.infoPtr == horizontal_ || event.infoPtr == vertical_)) {
                editor_->ScrollTo(horizontal_ ? horizontal_->value : editor_->delta().column,
                                  vertical_ ? vertical_->value : editor_->delta().line);
                Update();
            }
            break;
        default:
            break;
    }
}

void EditorView::SetState(std::uint16_t flag, bool enable) {
    View::SetState(flag, enable);
    if (flag == sfActive) ShowDecorations(enable);
    // Needed here because Update refreshes the commands only while the view has the focus; without
    // this call they would stay enabled after losing it.
    if (flag == sfFocused) UpdateCommands();
    if (flag == sfActive || flag == sfFocused) Update();
}

void EditorView::ChangeBounds(const Rect& bounds) {
    View::ChangeBounds(bounds);
    // The editor must know the new size before it is asked to track the cursor, and Update then
    // shows the result.
    editor_->SetViewSize(size_.x, size_.y);
    editor_->TrackCursor();
    Update();
}

// Answering false to cmClose or cmQuit refuses the closing, which the editor decides; commands not
// named here are accepted.
bool EditorView::Valid(std::uint16_t command) {
    if (command == cmValid) return editor_->isValid();
    if (command == cmClose || command == cmQuit) return editor_->CanClose();
    return true;
}

}  // namespace yal::tui
