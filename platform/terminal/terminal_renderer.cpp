#include "platform/terminal/terminal_renderer.hpp"

#include <array>

#include "platform/cp437.hpp"

namespace yal::platform {
namespace {

// CGA colour numbers in ANSI order: blue and red, cyan and brown trade places.
constexpr std::array<int, 8> kAnsiColour = {0, 4, 2, 6, 1, 5, 3, 7};

void MoveTo(std::string& out, int column, int row) {
    out += "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H';
}

}  // namespace

std::string AttributeSequence(std::uint8_t attribute) {
    int foreground = attribute & 0x0F;
    int background = (attribute >> 4) & 0x0F;
    std::string out = "\x1b[0;";
    out += std::to_string((foreground & 8 ? 90 : 30) + kAnsiColour[foreground & 7]);
    out += ';';
    out += std::to_string((background & 8 ? 100 : 40) + kAnsiColour[background & 7]);
    out += 'm';
    return out;
}

// A frame of no more changed cells than this goes out without hiding the cursor: the
// terminal takes its few bytes at once, and hiding and showing the cursor would cost as
// many bytes as the cells themselves. A larger frame hides it, so that it is not seen
// running over the screen.
constexpr int kCellsWithVisibleCursor = 16;

std::string TerminalRenderer::Render(const CellScreen& screen) {
    bool full = !shown_ || shown_->width() != screen.width() || shown_->height() != screen.height();
    std::string start;
    if (full) {
        shown_ = CellScreen(screen.width(), screen.height());
        start = "\x1b[0m\x1b[H\x1b[2J";
        shownAttribute_ = -1;
        cursorKnown_ = false;
    }
    std::string cells;
    int changed = AppendChangedCells(cells, screen, full);
    bool cursorMoved = !cursorKnown_ || screen.cursorColumn != shownColumn_ || screen.cursorRow != shownRow_ ||
                       screen.cursorShape != shownCursor_;
    if (changed == 0 && !cursorMoved) return {};  // nothing changed: nothing to send
    bool hide = changed > kCellsWithVisibleCursor || screen.cursorShape == CursorShape::Hidden;
    if (hide && (!cursorKnown_ || !cursorHidden_)) {
        start += "\x1b[?25l";
        cursorHidden_ = true;
    }
    std::string out = std::move(start);
    out += cells;
    AppendCursor(out, screen, changed > 0);
    return out;
}

int TerminalRenderer::AppendChangedCells(std::string& out, const CellScreen& screen, bool full) {
    int changed = 0;
    int atColumn = -1;
    int atRow = -1;
    for (int row = 0; row < screen.height(); ++row) {
        for (int column = 0; column < screen.width(); ++column) {
            const Cell& cell = screen.at(column, row);
            Cell& shownCell = shown_->at(column, row);
            if (!full && cell == shownCell) continue;
            if (column != atColumn || row != atRow) MoveTo(out, column, row);
            if (cell.attribute != shownAttribute_) {
                out += AttributeSequence(cell.attribute);
                shownAttribute_ = cell.attribute;
            }
            AppendUtf8(out, Cp437Glyph(cell.character));
            shownCell = cell;
            atColumn = column + 1;
            atRow = row;
            ++changed;
        }
    }
    return changed;
}

// The cursor goes back to its place after the cells (which moved the terminal's), takes its
// shape and is shown again where it was hidden.
void TerminalRenderer::AppendCursor(std::string& out, const CellScreen& screen, bool cellsSent) {
    bool moved = !cursorKnown_ || screen.cursorColumn != shownColumn_ || screen.cursorRow != shownRow_;
    if (cellsSent || moved) MoveTo(out, screen.cursorColumn, screen.cursorRow);
    shownColumn_ = screen.cursorColumn;
    shownRow_ = screen.cursorRow;
    if (screen.cursorShape != CursorShape::Hidden) {
        if (!cursorKnown_ || shownCursor_ != screen.cursorShape)
            out += screen.cursorShape == CursorShape::Block ? "\x1b[2 q" : "\x1b[4 q";
        if (!cursorKnown_ || cursorHidden_) out += "\x1b[?25h";
        cursorHidden_ = false;
    }
    shownCursor_ = screen.cursorShape;
    cursorKnown_ = true;
}

}  // namespace yal::platform
