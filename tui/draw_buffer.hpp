#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/terminal/cell_screen.hpp"

namespace yal::tui {

using platform::Cell;

// One line of cells that a view composes before writing it out.
class DrawBuffer {
public:
    explicit DrawBuffer(int width) : cells_(static_cast<std::size_t>(width > 0 ? width : 0)) {}

    int Width() const { return static_cast<int>(cells_.size()); }
    const Cell* data() const { return cells_.data(); }
    Cell& operator[](int index) { return cells_[static_cast<std::size_t>(index)]; }
    const Cell& operator[](int index) const { return cells_[static_cast<std::size_t>(index)]; }

    void MoveChar(int indent, std::uint8_t character, std::uint8_t attribute, int count);
    // Writes the text (CP437); returns the number of cells written.
    int MoveStr(int indent, std::string_view text, std::uint8_t attribute);
    // Writes a text with hot letters between tildes in hotAttribute; returns the cells written.
    int MoveCStr(int indent, std::string_view text, std::uint8_t attribute, std::uint8_t hotAttribute);
    void PutAttribute(int indent, std::uint8_t attribute);
    void PutChar(int indent, std::uint8_t character);

private:
    std::vector<Cell> cells_;
};

// The length of a text with tildes, not counting the tildes.
int CStrLen(std::string_view text);
// The hot letter of a text with tildes, upper-cased, or 0.
std::uint8_t HotKey(std::string_view text);
// The BIOS code of Alt with that character (letters, digits), or 0.
std::uint16_t GetAltCode(std::uint8_t character);
// The upper-case letter or digit that an Alt key code stands for, or 0.
std::uint8_t GetAltChar(std::uint16_t keyCode);
// Upper case for ASCII letters and the German umlauts of code page 437.
std::uint8_t UpperCaseChar(std::uint8_t character);

}  // namespace yal::tui
