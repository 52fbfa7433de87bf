/*
 * Shows the character table in a small fixed window and reports the code under the cursor. Keys
 * and mouse both end in the grid's MoveTo, which broadcasts the new code through the owner. The
 * report line picks it up and redraws, so the two views need no pointer to each other. Both start
 * at code 0 and agree before the first broadcast.
 */
#include "workbench/tools/ascii_table.hpp"

#include <memory>

#include "tui/desktop.hpp"
#include "tui/draw_buffer.hpp"

namespace yal::workbench {
namespace {

// Without the frame 32 × 10 cells remain: the grid's 32 columns, its 8 rows, a blank row and the
// report line.
const tui::Rect kTableBounds(0, 0, 34, 12);

}  // namespace

AsciiGrid::AsciiGrid(const tui::Rect& bounds) : tui::View(bounds) {
    options |= tui::ofSelectable;
    eventMask |= tui::evMouseMove | tui::evMouseAuto | tui::evMouseUp;
    ShowCursor();
    BlockCursor();
    // Matches the initial cursor_, column 0 and row 0.
    SetCursor(0, 0);
}

void AsciiGrid::Draw() {
    std::uint8_t colour = GetColor(1);
    tui::DrawBuffer buffer(size_.x);
    for (int row = 0; row < size_.y; ++row) {
        buffer.MoveChar(0, ' ', colour, size_.x);
        // The view is one row higher than the table, and that last row stays blank.
        if (row < AsciiRows)
            for (int column = 0; column < AsciiColumns && column < size_.x; ++column)
                buffer.PutChar(column, CodeAt({column, row}));
        WriteLine(0, row, size_.x, 1, buffer);
    }
}

// Changes of cell go through here, so that cursor_, the visible cursor and the report line stay in
// step. Before the grid is inserted it has no owner and nothing is broadcast.
void AsciiGrid::MoveTo(AsciiCell cell) {
    cursor_ = cell;
    SetCursor(cell.column, cell.row);
    if (owner_ != nullptr) Message(owner_, tui::evBroadcast, cmAsciiCodeChanged, nullptr, CodeAt(cell));
}

// Clamped, so a drag outside the grid holds to the nearest cell: local position 40, 3 gives column
// 31, row 3.
AsciiCell AsciiGrid::CellAtMouse(tui::Point where) const {
    tui::Point local = MakeLocal(where);
    return ClampedCell(local.x, local.y);
}

// Runs its own event loop from the press to the release, and the cell follows the pointer
// meanwhile. The caller's event is overwritten and comes back as the last one fetched.
void AsciiGrid::TrackMouse(tui::Event& event) {
    MoveTo(CellAtMouse(event.where));
    for (;;) {
        GetEvent(event);
        // The end of input also stops the loop, since no release would come after it.
        if (InputEnded() || event.what == tui::evMouseUp) break;
        if (event.what & (tui::evMouseMove | tui::evMouseAuto)) MoveTo(CellAtMouse(event.where));
    }
}

void AsciiGrid::HandleEvent(tui::Event& event) {
    tui::View::HandleEvent(event);
    if (event.what == tui::evMouseDown) {
        TrackMouse(event);
        ClearEvent(event);
    } else if (event.what == tui::evKeyDown) {
        // Each key press that arrives here moves the cursor or selects its character, and is used
        // up.
        MoveTo(CellAfterKey(cursor_, event.keyCode));
        ClearEvent(event);
    }
}

AsciiReport::AsciiReport(const tui::Rect& bounds) : tui::View(bounds) { eventMask |= tui::evBroadcast; }

void AsciiReport::Draw() {
    std::uint8_t colour = GetColor(1);
    tui::DrawBuffer buffer(size_.x);
    buffer.MoveChar(0, ' ', colour, size_.x);
    // Written cell by cell as it is: through the message formatter character 3 would centre
    // and 13 would break the line.
    buffer.MoveStr(0, AsciiReportText(code_), colour);
    WriteLine(0, 0, size_.x, 1, buffer);
}

void AsciiReport::HandleEvent(tui::Event& event) {
    tui::View::HandleEvent(event);
    // The broadcast is not cleared, so other views can still receive it.
    if (event.what != tui::evBroadcast || event.command != cmAsciiCodeChanged) return;
    code_ = static_cast<std::uint8_t>(event.infoInt);
    DrawView();
}

AsciiTableWindow::AsciiTableWindow() : tui::Window(kTableBounds, "ASCII-Tabelle", tui::wnNoNumber) {
    // A fixed size: neither resized by hand nor by tiling.
    flags = tui::wfMove | tui::wfClose;
    // The complement is computed as int, hence the cast back to 16 bits. EnableWindowArranging
    // looks at this same flag.
    options &= static_cast<std::uint16_t>(~tui::ofTileable);
    palette = tui::WindowPalette::Gray;
    helpCtx = kAsciiTableHelp;
    growMode = 0;
    tui::Rect inner = GetExtent();
    inner.Grow(-1, -1);
    tui::Rect gridBounds = inner;
    // The inner area has 10 rows: the grid takes the upper nine and the report the last.
    gridBounds.b.y = inner.b.y - 1;
    tui::Rect reportBounds = inner;
    reportBounds.a.y = inner.b.y - 1;
    Insert(std::make_unique<AsciiReport>(reportBounds));
    grid_ = Insert(std::make_unique<AsciiGrid>(gridBounds));
    // Gives the grid the focus, so that keys reach it as soon as the window is active.
    grid_->Select();
}

}  // namespace yal::workbench
