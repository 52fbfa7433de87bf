#pragma once

#include "tui/view.hpp"

namespace yal::tui {

class ScrollBar;

// A view onto a larger area (text, a table) that scrolls with its scroll bars: delta is the
// top-left corner shown, limit the size of the whole area. Palette: 1 normal, 2 selected.
class Scroller : public View {
public:
    Scroller(const Rect& bounds, ScrollBar* hScrollBar, ScrollBar* vScrollBar);

    void ScrollTo(int x, int y);
    void SetLimit(int x, int y);
    // Takes the position from the scroll bars and redraws.
    virtual void ScrollDraw();

    void HandleEvent(Event& event) override;
    void ChangeBounds(const Rect& bounds) override;
    std::string_view GetPalette() const override { return "\x06\x07"; }

    Point delta;
    Point limit;
    ScrollBar* hScrollBar;
    ScrollBar* vScrollBar;

private:
    void SetScrollBars();
};

}  // namespace yal::tui
