/*
 * Draws a window's border with its title, number and icons, and turns mouse presses on that border
 * into window actions. Draw and HandleEvent both read the owning window's flags and state, and
 * they must agree on the icon columns: close at 2 to 4, zoom at width - 5 to width - 3, the grow
 * corner in the last two cells of the bottom row. Closing and zooming are posted as commands,
 * while moving and resizing run directly through DragView.
 */
#include "tui/frame.hpp"

#include <algorithm>

#include "tui/window.hpp"

namespace yal::tui {

namespace {
struct LineSet {
    std::uint8_t topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};
constexpr LineSet kDouble{0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC};
constexpr LineSet kSingle{0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xD9};
constexpr std::uint8_t kCloseMark = 0xFE;
constexpr std::uint8_t kZoomMark = 0x18;
constexpr std::uint8_t kUnzoomMark = 0x12;
}  // namespace

Frame::Frame(const Rect& bounds) : View(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    eventMask |= evBroadcast;
}

void Frame::Draw() {
    auto* window = static_cast<Window*>(owner_);
    if (window == nullptr) return;
    bool active = window->GetState(sfActive);
    bool dragging = window->GetState(sfDragging);
    // A window being dragged has single lines even when active, though it keeps the active colour;
    // its icons are left out as well.
    const LineSet& lines = active && !dragging ? kDouble : kSingle;
    std::uint8_t frameColor = active ? GetColor(2) : GetColor(1);
    std::uint8_t iconColor = GetColor(3);
    int width = size_.x;
    DrawBuffer b(width);

    b.MoveChar(0, lines.horizontal, frameColor, width);
    b.PutChar(0, lines.topLeft);
    b.PutChar(width - 1, lines.topRight);
    bool showsNumber = window->number > 0 && window->number < 10;
    // The zoom icon begins at width - 5, so a number at width - 7 leaves one frame cell between
    // them.
    int numberColumn = width - ((window->flags & wfZoom) ? 7 : 3);
    // The title with its blanks stays between the close icon and the number (or the zoom
    // icon), with a frame cell on each side, so that it never runs into either.
    int titleLeft = (window->flags & wfClose) ? 6 : 2;
    // The first cell past the title's room. At width 40 with both icons and a number it is 32, the
    // room is cells 6 to 31, and GetTitle is asked for at most 24 characters.
    int titleEnd = showsNumber ? numberColumn - 1 : (window->flags & wfZoom) ? width - 6 : width - 2;
    std::string title = window->GetTitle(titleEnd - titleLeft - 2);
    if (!title.empty() && titleEnd - titleLeft > 2) {
        int length = static_cast<int>(title.size()) + 2;
        // Centred, then pushed inside the room: at width 40 a 24-character title would start at 7
        // and is moved to 6. The clamp needs a title no longer than GetTitle was asked for.
        int left = std::clamp((width - length) / 2, titleLeft, titleEnd - length);
        b.MoveStr(left, " " + title + " ", frameColor);
    }
    if (showsNumber) b.PutChar(numberColumn, static_cast<std::uint8_t>('0' + window->number));
    if (active && !dragging) {
        if (window->flags & wfClose) {
            b.MoveStr(2, "[ ]", frameColor);
            b.PutChar(3, kCloseMark);
            b.PutAttribute(3, iconColor);
        }
        if (window->flags & wfZoom) {
            b.MoveStr(width - 5, "[ ]", frameColor);
            b.PutChar(width - 4, window->Zoomed() ? kUnzoomMark : kZoomMark);
            b.PutAttribute(width - 4, iconColor);
        }
    }
    WriteLine(0, 0, width, 1, b);

    b.MoveChar(0, ' ', frameColor, width);
    b.PutChar(0, lines.vertical);
    b.PutChar(width - 1, lines.vertical);
    WriteLine(0, 1, width, size_.y - 2, b);

    b.MoveChar(0, lines.horizontal, frameColor, width);
    b.PutChar(0, lines.bottomLeft);
    b.PutChar(width - 1, lines.bottomRight);
    if (active && !dragging && (window->flags & wfGrow)) {
        b.MoveChar(width - 2, 0, iconColor, 2);
        b.PutChar(width - 2, 0xC4);
        b.PutChar(width - 1, 0xD9);
    }
    WriteLine(0, size_.y - 1, width, 1, b);
}

// Follows the mouse until the button is released and tells whether that happened on the icon in
// the top row, so the user can still slide off to cancel. The event is overwritten along the way;
// if input ends first, the answer is false.
bool Frame::TrackIcon(Event& event, int left, int right) {
    bool inside = true;
    do {
        Point m = MakeLocal(event.where);
        inside = m.y == 0 && m.x >= left && m.x <= right;
        GetEvent(event);
        if (InputEnded()) return false;
    } while (event.what != evMouseUp);
    Point m = MakeLocal(event.where);
    return inside && m.y == 0 && m.x >= left && m.x <= right;
}

void Frame::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (event.what != evMouseDown) return;
    auto* window = static_cast<Window*>(owner_);
    Point m = MakeLocal(event.where);
    bool active = window->GetState(sfActive);
    Point min, max;
    window->SizeLimits(min, max);
    // A window without an owner may be dragged almost without bounds.
    Rect limits = window->owner() != nullptr ? window->owner()->GetExtent() : Rect(0, 0, 0x7FFF, 0x7FFF);
    if (m.y == 0) {
        if (active && (window->flags & wfClose) && m.x >= 2 && m.x <= 4) {
            if (TrackIcon(event, 2, 4)) PutEvent(Event::Command(cmClose, window));
        } else if (active && (window->flags & wfZoom) &&
                   ((m.x >= size_.x - 5 && m.x <= size_.x - 3) || event.doubleClick)) {
            // A double click anywhere in the top row except on the close icon zooms at once; a
            // single click must be released on the icon.
            if (event.doubleClick || TrackIcon(event, size_.x - 5, size_.x - 3))
                PutEvent(Event::Command(cmZoom, window));
        } else if (window->flags & wfMove) {
            window->DragView(event, window->dragMode | dmDragMove, limits, min, max);
        }
    } else if (m.y == size_.y - 1 && m.x >= size_.x - 2 && (window->flags & wfGrow)) {
        window->DragView(event, window->dragMode | dmDragGrow, limits, min, max);
    }
    // Every mouse press that gets here is used up, even one that started nothing; after tracking,
    // this clears the release.
    ClearEvent(event);
}

}  // namespace yal::tui
