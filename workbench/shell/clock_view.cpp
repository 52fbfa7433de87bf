/*
 * Keeps the last formatted time in shown_, which the constructor fills so that the first Draw has
 * a text. Draw paints shown_ without reading the clock; Update reads it and repaints only on a
 * change.
 */
#include "workbench/shell/clock_view.hpp"

#include <cstdio>

namespace yal::workbench {

std::string ClockText(const platform::DateTime& time) {
    char text[16];
    // The remainders keep each field short enough for the buffer; 9, 5 and 7 give 09:05:07.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour % 100, time.minute % 100,
                  time.second % 100);
    return text;
}

ClockView::ClockView(const tui::Rect& bounds, platform::Clock& clock)
    : tui::View(bounds), clock_(clock), shown_(ClockText(clock.Now())) {}

// Drawn in the colours of the menu bar it stands on.
std::string_view ClockView::GetPalette() const { return "\x02"; }

void ClockView::Draw() {
    tui::DrawBuffer buffer(size().x);
    std::uint8_t color = GetColor(1);
    buffer.MoveChar(0, ' ', color, size().x);
    // Right-aligned: at the usual Width of 9 the eight characters start in column 1, leaving
    // column 0 blank.
    buffer.MoveStr(size().x - static_cast<int>(shown_.size()), shown_, color);
    WriteLine(0, 0, size().x, 1, buffer);
}

void ClockView::Update() {
    std::string now = ClockText(clock_.Now());
    if (now == shown_) return;
    shown_ = std::move(now);
    DrawView();
}

}  // namespace yal::workbench
