#pragma once

#include <cstdint>

#include "tui/window.hpp"
#include "workbench/tools/ascii_codes.hpp"

namespace yal::workbench {

// F1 in the ASCII table: the workbench help's topic on it (its menu item has none of its own).
inline constexpr std::uint16_t kAsciiTableHelp = 101;

// The broadcast by which the grid tells the report line its new code (infoInt).
inline constexpr std::uint16_t cmAsciiCodeChanged = 910;

// The 32 × 8 grid of every character, drawn as its glyph, with the cursor on one cell.
class AsciiGrid : public tui::View {
public:
    explicit AsciiGrid(const tui::Rect& bounds);
    void Draw() override;
    void HandleEvent(tui::Event& event) override;
    std::string_view GetPalette() const override { return "\x06"; }
    AsciiCell cursorCell() const { return cursor_; }

private:
    void MoveTo(AsciiCell cell);
    AsciiCell CellAtMouse(tui::Point where) const;
    void TrackMouse(tui::Event& event);

    AsciiCell cursor_;
};

// The line below the grid: the character at the cursor with its decimal and hex codes.
class AsciiReport : public tui::View {
public:
    explicit AsciiReport(const tui::Rect& bounds);
    void Draw() override;
    void HandleEvent(tui::Event& event) override;
    std::string_view GetPalette() const override { return "\x06"; }

private:
    std::uint8_t code_ = 0;
};

// "ASCII-Tabelle": 34 × 12 at the desktop's top left, grey, a close box only.
class AsciiTableWindow : public tui::Window {
public:
    AsciiTableWindow();
    AsciiGrid* grid() const { return grid_; }

private:
    AsciiGrid* grid_;
};


}  // namespace yal::workbench
