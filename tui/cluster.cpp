/*
 * Lays out, draws and operates a list of marked items that fills its columns from top to bottom.
 * Mouse, arrow and hot letter handling all work on sel_, the current item, while the derived class
 * decides through Press, Mark and MovedTo what that does to the value. Drawing, hit testing and
 * the cursor share ColumnOf, so they agree on where an item stands.
 */
#include "tui/cluster.hpp"

#include "platform/terminal/input_event.hpp"
#include "tui/group.hpp"

namespace yal::tui {

Cluster::Cluster(const Rect& bounds, std::vector<std::string> items) : View(bounds), items_(std::move(items)) {
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    ShowCursor();
    // Column 2 is the mark's cell inside the icon of the first item.
    SetCursor(2, 0);
}

void Cluster::SetValue(std::uint32_t newValue) {
    value = newValue;
    DrawView();
}

// Adds up the widths of the columns before the item's own, each being its longest text plus 6:
// five cells of icon and one blank. With 2 rows and columns whose longest texts are 4 and 7, item
// 4 starts at 10 + 13 = 23.
int Cluster::ColumnOf(int item) const {
    int rows = std::max(1, size_.y);
    int x = 0;
    for (int column = 0; column < item / rows; ++column) {
        int width = 0;
        for (int i = column * rows; i < (column + 1) * rows && i < static_cast<int>(items_.size()); ++i)
            width = std::max(width, CStrLen(items_[static_cast<std::size_t>(i)]));
        x += width + 6;
    }
    return x;
}

void Cluster::Draw() {
    std::uint8_t normal = GetColor(1);
    std::uint8_t selectedColor = GetColor(2);
    std::uint8_t hot = GetColor(3);
    std::uint8_t disabled = GetColor(4);
    // At least 1, because the item loop steps by this number and ColumnOf divides by its own copy.
    int rows = std::max(1, size_.y);
    DrawBuffer b(size_.x);
    for (int y = 0; y < size_.y; ++y) {
        b.MoveChar(0, ' ', normal, size_.x);
        // Row y holds every rows-th item: with 5 items in 2 rows, row 0 shows 0, 2 and 4, row 1
        // shows 1 and 3.
        for (int i = y; i < static_cast<int>(items_.size()); i += rows) {
            int x = ColumnOf(i);
            std::uint8_t color = !ItemEnabled(i) ? disabled : (i == sel_ && Focused()) ? selectedColor : normal;
            b.MoveStr(x, Icon(), color);
            if (Mark(i)) b.PutChar(x + 2, MarkChar());
            b.MoveCStr(x + 5, items_[static_cast<std::size_t>(i)], color, ItemEnabled(i) ? hot : disabled);
        }
        WriteLine(0, y, size_.x, 1, b);
    }
    int rowsUsed = std::max(1, size_.y);
    cursor = {ColumnOf(sel_) + 2, sel_ % rowsUsed};
}

void Cluster::SetState(std::uint16_t flag, bool enable) {
    View::SetState(flag, enable);
    if (flag == sfFocused) DrawView();
}

// Moving alone changes no value here; RadioButtons overrides this so that the arrows also choose.
void Cluster::MovedTo(int) {}

void Cluster::MoveTo(int item) {
    int n = static_cast<int>(items_.size());
    if (n == 0) return;
    // Steps past either end stop at the first or last item. A disabled target is not skipped: the
    // selection stays where it was.
    item = std::clamp(item, 0, n - 1);
    if (!ItemEnabled(item)) return;
    sel_ = item;
    MovedTo(item);
    cursor = {ColumnOf(sel_) + 2, sel_ % std::max(1, size_.y)};
    DrawView();
}

int Cluster::ItemAt(Point local) const {
    if (!GetExtent().Contains(local)) return -1;
    int rows = std::max(1, size_.y);
    for (int i = local.y; i < static_cast<int>(items_.size()); i += rows) {
        int x = ColumnOf(i);
        int next = ColumnOf(i + rows);
        // The last item of a row also owns the space to its right, up to the edge of the view.
        if (local.x >= x && (local.x < next || i + rows >= static_cast<int>(items_.size()))) return i;
    }
    return -1;
}

void Cluster::HandleEvent(Event& event) {
    View::HandleEvent(event);
    namespace key = platform::key;
    if (event.what == evMouseDown) {
        // Remembered before the loop, since GetEvent overwrites the event; the press counts only
        // if the release falls on the same item.
        int item = ItemAt(MakeLocal(event.where));
        do {
            GetEvent(event);
            if (InputEnded()) return;
        } while (event.what != evMouseUp);
        if (item >= 0 && item == ItemAt(MakeLocal(event.where)) && ItemEnabled(item)) {
            sel_ = item;
            // Press comes before MoveTo, whose redraw then shows the new value.
            Press(item);
            MoveTo(item);
        }
        ClearEvent(event);
        return;
    }
    if (event.what != evKeyDown) return;
    int rows = std::max(1, size_.y);
    // Arrows and Space count only in the owner's Focused phase, as the cluster can also be offered
    // keys in the other phases.
    if (Focused() && owner_ != nullptr && owner_->phase() == Group::Phase::Focused) {
        switch (event.keyCode) {
            case key::Up: MoveTo(sel_ - 1); ClearEvent(event); return;
            case key::Down: MoveTo(sel_ + 1); ClearEvent(event); return;
            case key::Left: MoveTo(sel_ - rows); ClearEvent(event); return;
            case key::Right: MoveTo(sel_ + rows); ClearEvent(event); return;
            case key::Space:
                if (ItemEnabled(sel_)) Press(sel_);
                DrawView();
                ClearEvent(event);
                return;
            default: break;
        }
    }
    bool post = owner_ != nullptr && owner_->phase() == Group::Phase::PostProcess;
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        std::uint8_t hot = HotKey(items_[static_cast<std::size_t>(i)]);
        if (hot == 0 || !ItemEnabled(i)) continue;
        bool alt = event.keyCode == GetAltCode(hot);
        // A plain letter works while the cluster is focused, or in the PostProcess phase, after
        // the focused control has had its chance.
        bool plain = (post || Focused()) && event.CharCode() != 0 && UpperCaseChar(event.CharCode()) == hot;
        if (alt || plain) {
            Select();
            sel_ = i;
            Press(i);
            MoveTo(i);
            ClearEvent(event);
            return;
        }
    }
}

}  // namespace yal::tui
