/*
 * Turns keys, wheel turns and mouse presses into a new value and shows that value as an indicator
 * between two arrows. HandleEvent sends a press to DragIndicator or RepeatStep, which fetch
 * further events themselves until the button is released. Keys, wheel and mouse all end in
 * SetValue and so in SetParams, which clamps, stores, redraws and then notifies the owner. Draw
 * and PartAt both place the indicator with IndicatorPos, so a click is judged by the same cell
 * that was drawn.
 */
#include "tui/scroll_bar.hpp"

#include "platform/terminal/input_event.hpp"
#include "tui/group.hpp"

namespace yal::tui {

namespace {
constexpr std::uint8_t kUp = 0x1E, kDown = 0x1F, kLeft = 0x11, kRight = 0x10;
constexpr std::uint8_t kPage = 0xB1, kIndicator = 0xFE;
}  // namespace

ScrollBar::ScrollBar(const Rect& bounds) : View(bounds) {
    // Both edges across the bar follow the owner's far edge, so the bar keeps its thickness; along
    // its length only the far end moves, so it stretches.
    growMode = Vertical() ? (gfGrowLoX | gfGrowHiX | gfGrowHiY) : (gfGrowLoY | gfGrowHiX | gfGrowHiY);
    eventMask |= evMouseWheel;
}

// The new state is stored before the redraw and the broadcast, so a receiver that reads the bar
// sees the new numbers, and one that sets the same value again causes no second broadcast. A
// change of the steps alone neither redraws nor notifies.
void ScrollBar::SetParams(int newValue, int newMin, int newMax, int newPageStep, int newArrowStep) {
    // std::clamp needs an upper limit not below the lower one: a range of 0 to -1, as for an empty
    // list, becomes 0 to 0.
    newMax = std::max(newMax, newMin);
    newValue = std::clamp(newValue, newMin, newMax);
    bool valueChanged = newValue != value;
    bool changed = valueChanged || newMin != minValue || newMax != maxValue;
    value = newValue;
    minValue = newMin;
    maxValue = newMax;
    pageStep = newPageStep;
    arrowStep = newArrowStep;
    if (changed) DrawView();
    if (valueChanged) ScrollDraw();
}

void ScrollBar::ScrollDraw() { Message(owner_, evBroadcast, cmScrollBarChanged, this); }

int ScrollBar::IndicatorPos() const {
    int range = maxValue - minValue;
    // An empty range would divide by zero below.
    if (range == 0) return 1;
    // Scales to the cells between the arrows, rounding to the nearest. With length 13, range 0 to
    // 100 and value 50 this is (50 * 10 + 50) / 100 + 1 = 6; value 100 gives 11, the last cell
    // before the arrow.
    return ((value - minValue) * (Length() - 3) + range / 2) / range + 1;
}

void ScrollBar::Draw() {
    int length = Length();
    if (length <= 0) return;
    DrawBuffer b(length);
    b.MoveChar(0, kPage, GetColor(1), length);
    b.MoveChar(0, Vertical() ? kUp : kLeft, GetColor(2), 1);
    b.MoveChar(length - 1, Vertical() ? kDown : kRight, GetColor(2), 1);
    if (length > 2) b.MoveChar(maxValue > minValue ? IndicatorPos() : 1, kIndicator, GetColor(3), 1);
    // The buffer holds one row, so a vertical bar is written cell by cell down its column.
    if (Vertical()) {
        for (int y = 0; y < length; ++y) {
            DrawBuffer cell(1);
            cell[0] = b[y];
            WriteLine(0, y, 1, 1, cell);
        }
    } else {
        WriteLine(0, 0, length, 1, b);
    }
}

// The arrows are tested before the indicator: in a bar of length 2 with an empty range
// IndicatorPos gives 1, which is the cell of the second arrow.
ScrollBar::Part ScrollBar::PartAt(Point local) const {
    if (!GetExtent().Contains(local)) return Part::None;
    int at = Vertical() ? local.y : local.x;
    int pos = IndicatorPos();
    if (at == 0) return Vertical() ? Part::UpArrow : Part::LeftArrow;
    if (at == Length() - 1) return Vertical() ? Part::DownArrow : Part::RightArrow;
    if (at == pos) return Part::Indicator;
    if (at < pos) return Vertical() ? Part::PageUp : Part::PageLeft;
    return Vertical() ? Part::PageDown : Part::PageRight;
}

int ScrollBar::ScrollStep(Part part) const {
    switch (part) {
        case Part::LeftArrow:
        case Part::UpArrow: return -arrowStep;
        case Part::RightArrow:
        case Part::DownArrow: return arrowStep;
        case Part::PageLeft:
        case Part::PageUp: return -pageStep;
        case Part::PageRight:
        case Part::PageDown: return pageStep;
        default: return 0;
    }
}

void ScrollBar::DragIndicator(Event& event) {
    do {
        if (event.what & (evMouseDown | evMouseMove | evMouseAuto)) {
            Point m = MakeLocal(event.where);
            int at = std::clamp(Vertical() ? m.y : m.x, 1, std::max(1, Length() - 2));
            int span = std::max(1, Length() - 3);
            // The inverse of IndicatorPos, also rounded: length 13 gives a span of 10, so cell 6
            // in the range 0 to 100 yields (5 * 100 + 5) / 10 = 50.
            SetValue(minValue + ((at - 1) * (maxValue - minValue) + span / 2) / span);
        }
        GetEvent(event);
        // Without this the loop would wait for a release that can no longer arrive.
        if (InputEnded()) return;
    } while (event.what != evMouseUp);
}

void ScrollBar::RepeatStep(Event& event, Part part) {
    do {
        // Steps only while the pointer is on the part first pressed. Paging therefore pauses once
        // the indicator has come under the pointer.
        if ((event.what & (evMouseDown | evMouseAuto)) && PartAt(MakeLocal(event.where)) == part)
            SetValue(value + ScrollStep(part));
        GetEvent(event);
        if (InputEnded()) return;
    } while (event.what != evMouseUp);
}

// Returns true for a key of this bar's direction even if the value is already at its limit. The
// target may lie outside the range, since SetValue clamps it.
bool ScrollBar::HandleKey(const Event& event) {
    namespace key = platform::key;
    int target = value;
    if (Vertical()) {
        switch (event.keyCode) {
            case key::Up: target -= arrowStep; break;
            case key::Down: target += arrowStep; break;
            case key::PgUp: target -= pageStep; break;
            case key::PgDn: target += pageStep; break;
            case key::CtrlPgUp: target = minValue; break;
            case key::CtrlPgDn: target = maxValue; break;
            default: return false;
        }
    } else {
        switch (event.keyCode) {
            case key::Left: target -= arrowStep; break;
            case key::Right: target += arrowStep; break;
            case key::CtrlLeft: target -= pageStep; break;
            case key::CtrlRight: target += pageStep; break;
            case key::Home: target = minValue; break;
            case key::End: target = maxValue; break;
            default: return false;
        }
    }
    SetValue(target);
    return true;
}

void ScrollBar::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (event.what == evMouseDown) {
        Message(owner_, evBroadcast, cmScrollBarClicked, this);
        Part part = PartAt(MakeLocal(event.where));
        if (part == Part::Indicator)
            DragIndicator(event);
        else if (part != Part::None)
            RepeatStep(event, part);
        ClearEvent(event);
    } else if (event.what == evMouseWheel) {
        SetValue(value + event.wheel * arrowStep * 3);
        ClearEvent(event);
    } else if (event.what == evKeyDown && GetState(sfVisible)) {
        // A key the bar does not know stays in the event for other views.
        if (HandleKey(event)) ClearEvent(event);
    }
}

}  // namespace yal::tui
