/*
 * Manages the windows between menu bar and status line: cycling through them, arranging them, and
 * keeping modal views visible on resize. The subviews are stored from back to front, with the
 * backdrop meant to stay rearmost, and the loops here rely on that order. Tile and Cascade both
 * work on the list from TileableViews, which reverses it.
 */
#include "tui/desktop.hpp"

#include <algorithm>
#include <cmath>

namespace yal::tui {

Background::Background(const Rect& bounds, std::uint8_t pattern_) : View(bounds), pattern(pattern_) {
    growMode = gfGrowHiX | gfGrowHiY;
    eventMask = 0;
}

void Background::Draw() {
    for (int y = 0; y < size_.y; ++y) WriteChar(0, y, pattern, GetColor(1), size_.x);
}

std::string_view Background::GetPalette() const { return "\x01"; }

Desktop::Desktop(const Rect& bounds, std::uint8_t pattern) : Group(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    options |= ofSelectable;
    background_ = Insert(std::make_unique<Background>(GetExtent(), pattern));
}

void Desktop::ChangeBounds(const Rect& bounds) {
    // The base class goes first so that size() below is already the new size and the subviews have
    // had their own adjustment.
    Group::ChangeBounds(bounds);
    for (View* view : SubviewList()) {
        if (!view->GetState(sfModal)) continue;
        Rect inside = MovedInside(view->GetBounds(), size());
        if (inside != view->GetBounds()) view->ChangeBounds(inside);
    }
}

std::vector<View*> Desktop::TileableViews() const {
    std::vector<View*> list;
    for (auto it = subviews().rbegin(); it != subviews().rend(); ++it)
        if (((*it)->options & ofTileable) && (*it)->GetState(sfVisible)) list.push_back(it->get());
    return list;
}

void Desktop::HandleEvent(Event& event) {
    Group::HandleEvent(event);
    if (event.what != evCommand) return;
    if (event.command == cmNext) {
        if (current() != nullptr && current() != background_) {
            // The window goes to the back first and the backdrop after it; the other way round the
            // window would end up behind the backdrop.
            SendToBack(current());
            SendToBack(background_);
            std::vector<View*> list = SubviewList();
            // Searches from the front, so the window that lay directly behind the old one is
            // selected.
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (((*it)->options & ofSelectable) && (*it)->GetState(sfVisible)) {
                    (*it)->Select();
                    break;
                }
            }
        }
        ClearEvent(event);
    } else if (event.command == cmPrev) {
        // Searches from the back, so the rearmost selectable window is selected.
        for (View* v : SubviewList()) {
            if (v != current() && (v->options & ofSelectable) && v->GetState(sfVisible)) {
                v->Select();
                break;
            }
        }
        ClearEvent(event);
    }
}

// Five windows give ceil(sqrt(5)) = 3 columns with base 1 and extra 2, so the columns hold 1, 2
// and 2 windows; the surplus goes to the right-hand ones. Without the return for n == 0, the
// division by columns would be by zero.
void Desktop::Tile(const Rect& area) {
    std::vector<View*> views = TileableViews();
    int n = static_cast<int>(views.size());
    if (n == 0) return;
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    int base = n / columns;
    int extra = n % columns;
    int index = 0;
    for (int c = 0; c < columns; ++c) {
        int inColumn = base + (c >= columns - extra ? 1 : 0);
        // Multiplying before dividing makes neighbours share an edge and the last one end on the
        // area's border: a width of 80 in three columns gives edges 0, 26, 53 and 80.
        int x0 = area.a.x + area.Width() * c / columns;
        int x1 = area.a.x + area.Width() * (c + 1) / columns;
        for (int r = 0; r < inColumn; ++r) {
            int y0 = area.a.y + area.Height() * r / inColumn;
            int y1 = area.a.y + area.Height() * (r + 1) / inColumn;
            views[static_cast<std::size_t>(index++)]->Locate(Rect(x0, y0, x1, y1));
        }
    }
}

void Desktop::Cascade(const Rect& area) {
    std::vector<View*> views = TileableViews();
    int n = static_cast<int>(views.size());
    // Front to back: the front window gets the largest offset.
    for (int i = 0; i < n; ++i) {
        // With three windows the offsets are 2, 1 and 0 from front to back, while the lower right
        // corner is the same for all.
        int offset = n - 1 - i;
        views[static_cast<std::size_t>(i)]->Locate(
            Rect(area.a.x + offset, area.a.y + offset, area.b.x, area.b.y));
    }
}

}  // namespace yal::tui
