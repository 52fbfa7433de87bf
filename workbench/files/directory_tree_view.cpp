#include "workbench/files/directory_tree_view.hpp"

#include <algorithm>
#include <optional>

#include "platform/files/dos_path.hpp"
#include "platform/terminal/input_event.hpp"
#include "tui/draw_buffer.hpp"
#include "tui/group.hpp"
#include "workbench/files/file_manager_commands.hpp"

namespace yal::workbench {

namespace key = platform::key;

namespace {

// Rows kept in view beyond the selection when the tree scrolls to it.
constexpr int kScrollMargin = 2;

// A key without a move gives nothing, and HandleKey goes on to its other meanings.
std::optional<TreeMove> MoveOfKey(std::uint16_t keyCode) {
    switch (keyCode) {
        case key::Home: return TreeMove::Home;
        case key::Up: return TreeMove::Up;
        case key::Down: return TreeMove::Down;
        case key::Right: return TreeMove::Right;
        case key::Left: return TreeMove::Left;
        default: return std::nullopt;
    }
}

}  // namespace

DirectoryTreeView::DirectoryTreeView(const tui::Rect& bounds, DirectoryTree tree, TreeBuilder rebuild)
    : View(bounds), rebuild_(std::move(rebuild)) {
    options |= tui::ofSelectable | tui::ofFirstClick;
    // Broadcasts bring the rebuild and drive commands; mouse moves let the selection follow a held
    // button.
    eventMask |= tui::evBroadcast | tui::evMouseMove;
    ReplaceTree(std::move(tree));
}

// The rows are made from tree_ and must be made anew after it is assigned. The selection returns
// to the root because an old index may not exist in the new tree. Nothing is announced or drawn
// here; the event handler follows up with SelectCurrentDirectory.
void DirectoryTreeView::ReplaceTree(DirectoryTree tree) {
    tree_ = std::move(tree);
    rows_ = std::make_unique<TreeRows>(tree_);
    search_.Clear();
    selected_ = kRootSelected;
    selectedPath_ = FullPath(tree_, kRootSelected);
}

void DirectoryTreeView::Draw() {
    std::uint8_t normal = GetColor(1);
    std::uint8_t focused = GetColor(2);
    int left = LevelColumn(firstLevel_);
    // The root is no item of the tree and has no stored row; it stands in row 1, the first row.
    int selectedRow = selected_ == kRootSelected ? 1 : tree_.items[static_cast<std::size_t>(selected_)].row;
    int fieldStart = selected_ == kRootSelected ? 0 : ConnectorColumn(tree_.items[static_cast<std::size_t>(selected_)].depth) + 1;
    int fieldWidth = selected_ == kRootSelected ? kRootLabelWidth : kNameFieldWidth;
    tui::DrawBuffer buffer(size_.x);
    for (int y = 0; y < size_.y; ++y) {
        int row = firstRow_ + y;
        std::string line = rows_->Draw(row);
        // Padding to left plus the view's width keeps the substr below within the line. With left
        // 10 and width 30, a line of 6 characters grows to 40; unpadded, starting at 10 would
        // throw.
        line.resize(std::max<std::size_t>(line.size(), static_cast<std::size_t>(left + size_.x)), ' ');
        buffer.MoveChar(0, ' ', normal, size_.x);
        buffer.MoveStr(0, std::string_view(line).substr(static_cast<std::size_t>(left), static_cast<std::size_t>(size_.x)), normal);
        if (row == selectedRow) {
            // Clips the highlighted field to the view: a field of 13 cells from column 20, with
            // left 10 and width 20, lights cells 10 to 19.
            int from = std::max(fieldStart - left, 0);
            int to = std::min(fieldStart + fieldWidth - left, size_.x);
            for (int x = from; x < to; ++x) buffer.PutAttribute(x, focused);
            SetCursor(std::clamp(fieldStart - left, 0, size_.x - 1), y);
        }
        WriteLine(0, y, size_.x, 1, buffer);
    }
}

void DirectoryTreeView::SelectDirectory(int index) {
    selected_ = index;
    // The path must be set before the broadcast, which passes a pointer to this member. The next
    // selection overwrites the text behind that pointer.
    selectedPath_ = FullPath(tree_, index);
    Message(owner_, tui::evBroadcast, cmTreeSelected, &selectedPath_);
    Message(owner_, tui::evBroadcast, cmTreeIndex, nullptr, index);
    ScrollToSelection();
    DrawView();
}

// With 10 rows shown from row 1 and 30 in all, selecting row 11 moves the first row to 11 - 10 + 1
// + 2 = 4, leaving two rows visible below the selection. Upwards, selecting row 9 with first row
// 10 moves it to 7. The limits stop the margin from scrolling past either end.
void DirectoryTreeView::ScrollToSelection() {
    const int rowsShown = std::max(1, size_.y);
    int row = selected_ == kRootSelected ? 1 : tree_.items[static_cast<std::size_t>(selected_)].row;
    int lastFirstRow = std::max(1, rows_->LastRow() - rowsShown + 1);
    if (row >= firstRow_ + rowsShown)
        firstRow_ = std::min(row - rowsShown + 1 + kScrollMargin, lastFirstRow);
    else if (row < firstRow_)
        firstRow_ = std::max(1, row - kScrollMargin);

    int depth = selected_ == kRootSelected ? 0 : tree_.items[static_cast<std::size_t>(selected_)].depth;
    // The window then moves right level by level until the whole name field fits, but not beyond
    // the selection's own level, so the start of the field stays in view even when the view is
    // narrower than the field.
    int fieldEnd = depth == 0 ? kRootLabelWidth : ConnectorColumn(depth) + 1 + kNameFieldWidth;
    while (firstLevel_ < depth && fieldEnd > LevelColumn(firstLevel_) + size_.x) ++firstLevel_;
    // Towards the root no stepping is needed: the selection's level becomes the left edge at once.
    if (LevelColumn(depth) < LevelColumn(firstLevel_)) firstLevel_ = depth;
}

void DirectoryTreeView::SelectCurrentDirectory() {
    // The current directory counts only when the tree shows the current drive; for another drive
    // the root is selected.
    std::string current = platform::CurrentDrive() == tree_.drive ? platform::CurrentDosDirectory() : std::string();
    firstLevel_ = 0;
    firstRow_ = 1;
    SelectDirectory(current.empty() ? kRootSelected : FindItemByPath(tree_, current));
}

void DirectoryTreeView::ShowFiles() { Message(owner_, tui::evBroadcast, cmShowFiles, &selectedPath_); }

bool DirectoryTreeView::HandleKey(const tui::Event& event) {
    if (std::optional<TreeMove> move = MoveOfKey(event.keyCode)) {
        // A cursor key ends the name being typed, so the next letter starts a new search from the
        // new selection.
        search_.Clear();
        SelectDirectory(MoveSelection(tree_.items, selected_, *move));
        return true;
    }
    // Tested ahead of the search, so Space cannot become part of a searched name.
    if (event.keyCode == key::Space) {
        ShowFiles();
        return true;
    }
    if (event.keyCode == key::Backspace) {
        SelectDirectory(search_.Backspace(tree_.items, selected_));
        return true;
    }
    std::uint8_t character = event.CharCode();
    // Characters typed with Alt are left unhandled, so the event stays available to others.
    if ((event.shiftState & platform::shift::Alt) == 0 && TreeSearch::IsSearchCharacter(character)) {
        SelectDirectory(search_.Type(tree_.items, selected_, character));
        return true;
    }
    return false;
}

// Adds the window's offsets, the reverse of what Draw subtracts, to turn a point in the view into
// a row and column of the tree.
int DirectoryTreeView::ItemUnder(tui::Point local) const {
    return rows_->ItemAt(firstRow_ + local.y, LevelColumn(firstLevel_) + local.x);
}

// The button held, the selection follows the pointer; beyond the top or bottom edge the
// tree scrolls a row at a time.
void DirectoryTreeView::FollowMouse(tui::Event& event) {
    search_.Clear();
    do {
        tui::Point local = MakeLocal(event.where);
        if (local.y < 0 && firstRow_ > 1) {
            --firstRow_;
            DrawView();
        } else if (local.y >= size_.y && firstRow_ + size_.y <= rows_->LastRow()) {
            ++firstRow_;
            DrawView();
        }
        local.y = std::clamp(local.y, 0, size_.y - 1);
        int item = ItemUnder(local);
        if (item != TreeRows::kNothing && item != selected_) SelectDirectory(item);
        GetEvent(event);
        if (InputEnded()) return;
    } while (event.what != tui::evMouseUp);
}

void DirectoryTreeView::HandleEvent(tui::Event& event) {
    View::HandleEvent(event);
    switch (event.what) {
        case tui::evMouseDown:
            if (event.doubleClick) {
                ShowFiles();
            } else {
                FollowMouse(event);
            }
            ClearEvent(event);
            break;
        case tui::evKeyDown:
            if (HandleKey(event)) ClearEvent(event);
            break;
        case tui::evBroadcast:
            if (event.command == cmTreeFirstShown) {
                SelectCurrentDirectory();
            } else if (event.command == cmRebuildTree) {
                // Rebuilds the drive already shown. cmDriveChosen, below, builds a tree only for a
                // different drive; choosing the same one keeps the tree and the selection.
                ReplaceTree(rebuild_(tree_.drive));
                SelectCurrentDirectory();
            } else if (event.command == cmDriveChosen && static_cast<char>(event.infoInt) != tree_.drive) {
                ReplaceTree(rebuild_(static_cast<char>(event.infoInt)));
                SelectCurrentDirectory();
            }
            break;
        default: break;
    }
}

}  // namespace yal::workbench
