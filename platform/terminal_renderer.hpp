#pragma once

#include <optional>
#include <string>

#include "platform/cell_screen.hpp"

namespace yal::platform {

// Turns a CellScreen into the escape sequences that bring a terminal from the picture it
// shows to the new one: only changed cells, cursor moves and colour changes where needed.
class TerminalRenderer {
public:
    // Forget what the terminal shows (after a clear, a resize or a child program).
    void Invalidate() {
        shown_.reset();
        cursorKnown_ = false;
    }
    std::string Render(const CellScreen& screen);

private:
    std::optional<CellScreen> shown_;
    CursorShape shownCursor_ = CursorShape::Underline;
    int shownColumn_ = 0;
    int shownRow_ = 0;
    bool cursorKnown_ = false;
};

// The SGR sequence for a CGA attribute: 16 foreground and 16 background colours (bit 7 is
// taken as a bright background, as the workbench's palettes expect).
std::string AttributeSequence(std::uint8_t attribute);

}  // namespace yal::platform
