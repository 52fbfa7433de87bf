/*
 * Compares the wanted screen with the remembered one cell by cell and gathers the differences in
 * one string. Each cell sent is copied into shown_ at once, so the next call compares against what
 * this one sent. The terminal's cursor is hidden while cells are written, then placed and shown
 * again at the end.
 */
#include "platform/terminal_renderer.hpp"

#include <array>

#include "platform/cp437.hpp"

namespace yal::platform {
namespace {

// CGA colour numbers in ANSI order: blue and red, cyan and brown trade places.
constexpr std::array<int, 8> kAnsiColour = {0, 4, 2, 6, 1, 5, 3, 7};

void MoveTo(std::string& out, int column, int row) {
    // Screen places count from 0, the terminal's from 1: column 0, row 0 gives ESC[1;1H.
    out += "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H';
}

}  // namespace

std::string AttributeSequence(std::uint8_t attribute) {
    int foreground = attribute & 0x0F;
    int background = (attribute >> 4) & 0x0F;
    std::string out = "\x1b[0;";
    // Attribute 0x1E has foreground 14, so 90 + 3 = 93, and background 1, so 40 + 4 = 44:
    // ESC[0;93;44m.
    out += std::to_string((foreground & 8 ? 90 : 30) + kAnsiColour[foreground & 7]);
    out += ';';
    out += std::to_string((background & 8 ? 100 : 40) + kAnsiColour[background & 7]);
    out += 'm';
    return out;
}

std::string TerminalRenderer::Render(const CellScreen& screen) {
    std::string out;
    bool full = !shown_ || shown_->width() != screen.width() || shown_->height() != screen.height();
    if (full) {
        shown_ = CellScreen(screen.width(), screen.height());
        out += "\x1b[0m\x1b[H\x1b[2J";
    }
    out += "\x1b[?25l";
    int attribute = -1;
    int atColumn = -1;
    int atRow = -1;
    for (int row = 0; row < screen.height(); ++row) {
        for (int column = 0; column < screen.width(); ++column) {
            const Cell& cell = screen.at(column, row);
            Cell& shownCell = shown_->at(column, row);
            if (!full && cell == shownCell) continue;
            // Writing a glyph moves the terminal's cursor one column on, so neighbouring changed
            // cells need a single move; a new row gets its own.
            if (column != atColumn || row != atRow) MoveTo(out, column, row);
            if (cell.attribute != attribute) {
                out += AttributeSequence(cell.attribute);
                attribute = cell.attribute;
            }
            AppendUtf8(out, Cp437Glyph(cell.character));
            shownCell = cell;
            atColumn = column + 1;
            atRow = row;
        }
    }
    bool cursorMoved = !cursorKnown_ || screen.cursorColumn != shownColumn_ || screen.cursorRow != shownRow_ ||
                       screen.cursorShape != shownCursor_;
    // The hide sequence already in out is dropped here, so the terminal's cursor stays as it was.
    if (atRow < 0 && !cursorMoved) return {};  // nothing changed: nothing to send
    MoveTo(out, screen.cursorColumn, screen.cursorRow);
    shownColumn_ = screen.cursorColumn;
    shownRow_ = screen.cursorRow;
    if (screen.cursorShape != CursorShape::Hidden) {
        if (!cursorKnown_ || shownCursor_ != screen.cursorShape)
            out += screen.cursorShape == CursorShape::Block ? "\x1b[2 q" : "\x1b[4 q";
        out += "\x1b[?25h";
    }
    shownCursor_ = screen.cursorShape;
    cursorKnown_ = true;
    return out;
}

}  // namespace yal::platform
