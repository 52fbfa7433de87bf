/*
 * Draws the cursor position into a piece of the window frame and redraws when the position, the
 * modified flag or the dragging state changes.
 */
#include "tui/editor/position_indicator.hpp"

#include <string>

namespace yal::tui {
namespace {

constexpr std::uint8_t DoubleLine = 0xCD;
constexpr std::uint8_t SingleLine = 0xC4;
constexpr std::uint8_t ModifiedMark = 0x0F;

}  // namespace

PositionIndicator::PositionIndicator(const Rect& bounds) : View(bounds) { growMode = gfGrowLoY | gfGrowHiY; }

void PositionIndicator::SetValue(TextPoint point, bool modified) {
    // The editor view calls this on each update, so unchanged values must not cause drawing.
    if (point == location_ && modified == modified_) return;
    location_ = point;
    modified_ = modified;
    DrawView();
}

void PositionIndicator::Draw() {
    bool dragging = GetState(sfDragging);
    std::uint8_t color = GetColor(dragging ? 2 : 1);
    DrawBuffer buffer(size_.x);
    buffer.MoveChar(0, dragging ? SingleLine : DoubleLine, color, size_.x);
    if (modified_) buffer.PutChar(0, ModifiedMark);
    std::string line = std::to_string(location_.line + 1);
    std::string text(1, ' ');
    text.append(line).append(1, ':').append(std::to_string(location_.column + 1)).append(1, ' ');
    int start = std::max(ColonColumn - 1 - static_cast<int>(line.size()), 0);
    buffer.MoveStr(start, text, color);
    WriteLine(0, 0, size_.x, 1, buffer);
}

void PositionIndicator::SetState(std::uint16_t flag, bool enable) {
    View::SetState(flag, enable);
    if (flag == sfDragging) DrawView();
}

}  // namespace yal::tui
