/*
 * Shows a scrollable list in columns and keeps one item focused, with ListBox adding stored texts
 * and a search by typed prefix. Keys, mouse, wheel and scroll bar messages are turned into a
 * target index and mostly pass through FocusItemNum, which clamps it, to FocusItem, which scrolls,
 * updates the vertical bar and redraws. Items run down the first column, then down the next,
 * beginning at topItem. The vertical bar's value is the focused index, not the top one, and
 * SetRange has to be told of a new item count before items are focused.
 */
#include "tui/list_viewer.hpp"

#include "platform/terminal/input_event.hpp"
#include "tui/draw_buffer.hpp"
#include "tui/group.hpp"
#include "tui/scroll_bar.hpp"

namespace yal::tui {

namespace key = platform::key;

namespace {
constexpr std::uint8_t kDivider = 0xB3;
constexpr const char* kEmpty = "<leer>";
}  // namespace

ListViewer::ListViewer(const Rect& bounds, int numCols_, ScrollBar* h, ScrollBar* v)
    : View(bounds), numCols(std::max(1, numCols_)), hScrollBar(h), vScrollBar(v) {
    options |= ofSelectable | ofFirstClick;
    eventMask |= evBroadcast | evMouseWheel;
    if (hScrollBar != nullptr) hScrollBar->SetParams(0, 0, std::max(0, size_.x - 1), std::max(1, size_.x / numCols), 1);
}

// With several columns one step of the bar jumps a column's height, to the neighbour at the side.
// A single column of 10 rows pages by 9, so one row stays in sight.
void ListViewer::UpdateScrollBars() {
    if (vScrollBar != nullptr) {
        int page = numCols == 1 ? std::max(1, size_.y - 1) : size_.y;
        int step = numCols == 1 ? 1 : size_.y;
        vScrollBar->SetParams(focused, 0, std::max(0, range - 1), page, step);
    }
}

// Focus and top are pulled down before the bar is updated, so it gets a valid value: cutting 30
// items to 10 with item 29 focused moves the focus to 9. An empty list has both at 0.
void ListViewer::SetRange(int newRange) {
    range = std::max(0, newRange);
    if (focused >= range) focused = std::max(0, range - 1);
    if (topItem > focused) topItem = focused;
    UpdateScrollBars();
    DrawView();
}

// Takes the index unchecked; FocusItemNum is the clamping way in. One column scrolls just far
// enough: with 10 rows and top 0, item 12 gives top 3. Several columns scroll by whole columns:
// with two of 10 rows, item 25 gives 25 - 5 - 10 = 10, which places it in the last column.
void ListViewer::FocusItem(int item) {
    focused = item;
    if (item < topItem)
        topItem = numCols == 1 ? item : item - item % size_.y;
    else if (item >= topItem + PageSize())
        topItem = numCols == 1 ? item - size_.y + 1 : item - item % size_.y - size_.y * (numCols - 1);
    topItem = std::max(0, topItem);
    // focused is already set, so a cmScrollBarChanged coming back with this value finds nothing to
    // do in HandleEvent.
    if (vScrollBar != nullptr && vScrollBar->value != item) vScrollBar->SetValue(item);
    DrawView();
}

void ListViewer::FocusItemNum(int item) {
    if (range <= 0) return;
    item = std::clamp(item, 0, range - 1);
    // The focused item is focused again if it lies outside the visible page, which scrolls it back
    // into view.
    if (item != focused || item < topItem || item >= topItem + PageSize()) FocusItem(item);
}

std::string_view ListViewer::GetPalette() const {
    constexpr int kDialogPaletteSize = 32;
    if (owner_ != nullptr && static_cast<int>(owner_->GetPalette().size()) >= kDialogPaletteSize)
        return "\x1A\x1B\x1C\x1D";
    return "\x06\x07\x07\x06";
}

// The index is not sent; a receiver gets this view as the sender and can read focused from it.
void ListViewer::SelectItem(int) { Message(owner_, evBroadcast, cmListItemSelected, this); }

bool ListViewer::SearchKey(const Event&) { return false; }

void ListViewer::Draw() {
    bool active = GetState(sfSelected) && GetState(sfActive);
    std::uint8_t normal = GetColor(1);
    std::uint8_t focusedColor = GetColor(2);
    std::uint8_t selectedColor = GetColor(3);
    std::uint8_t divider = GetColor(4);
    int colWidth = ColumnWidth();
    DrawBuffer b(size_.x);
    for (int y = 0; y < size_.y; ++y) {
        b.MoveChar(0, ' ', normal, size_.x);
        for (int column = 0; column < numCols; ++column) {
            int item = column * size_.y + y + topItem;
            int x = column * colWidth;
            // The last column takes the cells left over by the division: 25 cells in two columns
            // give text widths of 11 and 13, with the divider in cell 11.
            int width = column == numCols - 1 ? size_.x - x : colWidth - 1;
            std::uint8_t color = normal;
            // An inactive list skips this colour, and the default IsSelected then shows the
            // focused item as selected.
            if (item < range && item == focused && active)
                color = focusedColor;
            else if (item < range && IsSelected(item))
                color = selectedColor;
            b.MoveChar(x, ' ', color, width);
            if (item < range)
                b.MoveStr(x + 1, GetText(item, width - 1).substr(0, static_cast<std::size_t>(std::max(0, width - 1))), color);
            else if (item == 0 && range == 0)
                b.MoveStr(x + 1, kEmpty, normal);
            if (column < numCols - 1) b.MoveChar(x + colWidth - 1, kDivider, divider, 1);
        }
        WriteLine(0, y, size_.x, 1, b);
    }
    // The cursor goes to the first text cell of the focused item, and stays as it was if that item
    // is off the page.
    int at = focused - topItem;
    if (at >= 0 && at < PageSize()) cursor = {(at / size_.y) * colWidth + 1, at % size_.y};
}

// The result can lie beyond the last item, so callers must clamp it, as FocusItemNum does. Points
// beside the list count for the nearest column.
int ListViewer::ItemAt(Point local) const {
    int column = std::clamp(local.x / ColumnWidth(), 0, numCols - 1);
    int row = std::clamp(local.y, 0, std::max(0, size_.y - 1));
    return topItem + column * size_.y + row;
}

// Home and End stay within the visible page, while CtrlPgUp and CtrlPgDn reach the ends of the
// list. Targets may overshoot: End with top 20, 10 rows and 25 items asks for 29 and gets 24. In a
// single column Left and Right are left to others.
bool ListViewer::MoveByKey(const Event& event) {
    int target = focused;
    switch (event.keyCode) {
        case key::Up: target -= 1; break;
        case key::Down: target += 1; break;
        case key::Right:
            if (numCols == 1) return false;
            target += size_.y;
            break;
        case key::Left:
            if (numCols == 1) return false;
            target -= size_.y;
            break;
        case key::PgDn: target += PageSize(); break;
        case key::PgUp: target -= PageSize(); break;
        case key::Home: target = topItem; break;
        case key::End: target = topItem + PageSize() - 1; break;
        case key::CtrlPgDn: target = range - 1; break;
        case key::CtrlPgUp: target = 0; break;
        default: return false;
    }
    FocusItemNum(target);
    return true;
}

void ListViewer::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (event.what == evMouseDown) {
        if (event.doubleClick && range > 0) {
            SelectItem(focused);
            ClearEvent(event);
            return;
        }
        // While the button is held above or below the list, the focus moves one item per event
        // received, which scrolls the list.
        do {
            Point m = MakeLocal(event.where);
            if (m.y < 0)
                FocusItemNum(focused - 1);
            else if (m.y >= size_.y)
                FocusItemNum(focused + 1);
            else
                FocusItemNum(ItemAt(m));
            GetEvent(event);
            if (InputEnded()) return;
        } while (event.what != evMouseUp);
        ClearEvent(event);
    } else if (event.what == evMouseWheel) {
        FocusItemNum(focused + event.wheel * 3);
        ClearEvent(event);
    } else if (event.what == evKeyDown && Focused()) {
        if (SearchKey(event)) {
            ClearEvent(event);
        } else if (event.keyCode == key::Space && range > 0) {
            SelectItem(focused);
            ClearEvent(event);
        } else if (MoveByKey(event)) {
            ClearEvent(event);
        }
    } else if (event.what == evBroadcast) {
        // Either bar may be null, so without the test for null an empty infoPtr would match a bar
        // that isn't there.
        if (event.command == cmScrollBarClicked && event.infoPtr != nullptr &&
            (event.infoPtr == hScrollBar || event.infoPtr == vScrollBar)) {
            Select();
        } else if (event.command == cmScrollBarChanged && event.infoPtr != nullptr) {
            if (event.infoPtr == vScrollBar && vScrollBar->value != focused)
                FocusItemNum(vScrollBar->value);
            else if (event.infoPtr == hScrollBar)
                DrawView();
        }
    }
}

void ListViewer::SetState(std::uint16_t flag, bool enable) {
    View::SetState(flag, enable);
    // Draw picks its colours from these states. flag is tested as a mask because several may
    // change together.
    if (flag & (sfSelected | sfActive | sfFocused)) DrawView();
}

void ListViewer::ChangeBounds(const Rect& bounds) {
    View::ChangeBounds(bounds);
    // Page and step depend on the height.
    UpdateScrollBars();
}

ListBox::ListBox(const Rect& bounds, int numCols_, ScrollBar* v) : ListViewer(bounds, numCols_, nullptr, v) {
    SetRange(0);
}

void ListBox::NewList(std::vector<std::string> items) {
    items_ = std::move(items);
    search_.clear();
    // SetRange only lowers the focus and top, so without this reset a new list would open at the
    // old position.
    focused = 0;
    topItem = 0;
    SetRange(static_cast<int>(items_.size()));
    if (range > 0) FocusItem(0);
}

// The index must be valid; Draw ensures this by comparing with range. A negative maxLength returns
// the whole text.
std::string ListBox::GetText(int item, int maxLength) const {
    const std::string& text = items_[static_cast<std::size_t>(item)];
    return maxLength >= 0 && text.size() > static_cast<std::size_t>(maxLength) ? text.substr(0, static_cast<std::size_t>(maxLength)) : text;
}

// Each accepted character lengthens the prefix and focuses the first match, ignoring case. With
// "apple", "bean" and "beet", typing "bee" ends on index 2, a following "x" is swallowed, and
// Backspace returns to "be" and index 1. Other keys reset the search and go on to normal handling.
bool ListBox::SearchKey(const Event& event) {
    std::uint8_t c = event.CharCode();
    if (event.keyCode == key::Backspace) {
        if (search_.empty()) return false;
        search_.pop_back();
    } else if (c > ' ' && c != 0x7F && !(event.shiftState & platform::shift::Alt)) {
        search_ += static_cast<char>(c);
    } else {
        search_.clear();
        return false;
    }
    auto starts = [&](const std::string& text) {
        if (text.size() < search_.size()) return false;
        for (std::size_t i = 0; i < search_.size(); ++i)
            if (UpperCaseChar(static_cast<std::uint8_t>(text[i])) != UpperCaseChar(static_cast<std::uint8_t>(search_[i]))) return false;
        return true;
    };
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (starts(items_[i])) {
            FocusItemNum(static_cast<int>(i));
            return true;
        }
    }
    // search_ can't be empty here: a prefix shortened by Backspace still matches the item that
    // matched before, so this point is reached just after adding a character.
    search_.pop_back();  // no match: the letter is not taken
    return true;
}

}  // namespace yal::tui
