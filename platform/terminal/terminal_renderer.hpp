#pragma once

#include <optional>
#include <string>

#include "platform/terminal/cell_screen.hpp"

namespace yal::platform {

// Turns a CellScreen into the escape sequences that bring a terminal from the picture it
// shows to the new one: only changed cells, cursor moves and colour changes where needed.
// What the terminal was last told (colour, cursor place, shape and visibility) is kept
// from frame to frame, so a cursor move in the editor costs only the few cells of the
// position indicator and the move itself.
class TerminalRenderer {
public:
    // Forget what the terminal shows (after a clear, a resize or a child program).
    void Invalidate() {
        shown_.reset();
        cursorKnown_ = false;
    }
    std::string Render(const CellScreen& screen);
    // Takes the picture as shown without sending it; colours and cursor become unknown.
    void Assume(const CellScreen& screen) {
        shown_ = screen;
        cursorKnown_ = false;
        shownAttribute_ = -1;
    }

private:
    // Appends the changed cells (all of them when full); how many there were.
    int AppendChangedCells(std::string& out, const CellScreen& screen, bool full);
    void AppendCursor(std::string& out, const CellScreen& screen, bool cellsSent);

    std::optional<CellScreen> shown_;
    CursorShape shownCursor_ = CursorShape::Underline;
    int shownColumn_ = 0;
    int shownRow_ = 0;
    bool cursorKnown_ = false;   // place, shape and visibility above are the terminal's
    bool cursorHidden_ = false;  // the terminal's cursor is hidden
    int shownAttribute_ = -1;    // the terminal's colours, -1 when not known
};

// The SGR sequence for a CGA attribute: 16 foreground and 16 background colours (bit 7 is
// taken as a bright background, as the workbench's palettes expect).
std::string AttributeSequence(std::uint8_t attribute);

}  // namespace yal::platform
