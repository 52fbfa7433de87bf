/*
 * Scrolls a view by moving delta, the corner shown, with up to two optional scroll bars. ScrollTo
 * clamps a requested corner and passes position and range to the bars; a bar that moves reports
 * back by broadcast, and HandleEvent lets ScrollDraw copy the bar values into delta.
 */
#include "tui/scroller.hpp"

#include "tui/scroll_bar.hpp"

namespace yal::tui {

Scroller::Scroller(const Rect& bounds, ScrollBar* h, ScrollBar* v) : View(bounds), hScrollBar(h), vScrollBar(v) {
    options |= ofSelectable;
    eventMask |= evBroadcast | evMouseWheel;
    growMode = gfGrowHiX | gfGrowHiY;
}

void Scroller::SetScrollBars() {
    if (hScrollBar != nullptr)
        hScrollBar->SetParams(delta.x, 0, std::max(0, limit.x - size_.x), std::max(1, size_.x - 1), 1);
    // A 20-row view of 100 lines gets the range 0 to 80 and a page step of 19, so one old line
    // stays in sight.
    if (vScrollBar != nullptr)
        vScrollBar->SetParams(delta.y, 0, std::max(0, limit.y - size_.y), std::max(1, size_.y - 1), 1);
}

void Scroller::ScrollTo(int x, int y) {
    delta = {std::clamp(x, 0, std::max(0, limit.x - size_.x)), std::clamp(y, 0, std::max(0, limit.y - size_.y))};
    SetScrollBars();
    DrawView();
}

void Scroller::SetLimit(int x, int y) {
    limit = {x, y};
    ScrollTo(delta.x, delta.y);
}

void Scroller::ScrollDraw() {
    Point d{hScrollBar != nullptr ? hScrollBar->value : delta.x, vScrollBar != nullptr ? vScrollBar->value : delta.y};
    if (d != delta) {
        delta = d;
        DrawView();
    }
}

void Scroller::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (event.what == evBroadcast && event.command == cmScrollBarChanged && event.infoPtr != nullptr &&
        (event.infoPtr == hScrollBar || event.infoPtr == vScrollBar)) {
        ScrollDraw();
    } else if (event.what == evMouseWheel) {
        ScrollTo(delta.x, delta.y + event.wheel * 3);
        ClearEvent(event);
    }
}

void Scroller::ChangeBounds(const Rect& bounds) {
    View::ChangeBounds(bounds);
    // A taller view has less to scroll: at delta.y 80 of 100 lines, growing from 20 to 30 rows
    // pulls delta.y back to 70.
    ScrollTo(delta.x, delta.y);
}

}  // namespace yal::tui
