/*
 * Draws a tree one text row at a time and maps a cell back to the item drawn there. The
 * constructor indexes the first item of each row, and both drawing and hit testing get a row's
 * items from that index. Both also take their columns from ConnectorColumn, so what is seen and
 * what is hit agree.
 */
#include "workbench/tree/tree_rows.hpp"

#include <algorithm>

namespace yal::workbench {
namespace {

constexpr char kHorizontal = static_cast<char>(196);
constexpr char kVertical = static_cast<char>(179);
constexpr int kClassicLineWidth = 132;

// These two connectors have a later sibling, so their line runs on through the rows below.
bool GoesOnBelow(std::uint8_t itemConnector) {
    return itemConnector == connector::First || itemConnector == connector::Middle;
}

}  // namespace

// Keeps a reference to the tree: it must outlive this object, and its items must not change, or
// the parents and the row index no longer fit.
TreeRows::TreeRows(const DirectoryTree& tree)
    : tree_(tree), parents_(ParentIndices(tree.items)), lastRow_(workbench::LastRow(tree)) {
    int deepest = 0;
    firstOnRow_.assign(static_cast<std::size_t>(lastRow_), -1);
    for (std::size_t i = 0; i < tree.items.size(); ++i) {
        const TreeItem& item = tree.items[i];
        deepest = std::max<int>(deepest, item.depth);
        // Rows count from 1 and the index from 0, so every item needs a row from 1 to the last
        // one.
        int& first = firstOnRow_[static_cast<std::size_t>(item.row - 1)];
        if (first < 0) first = static_cast<int>(i);
    }
    // Depth 9 ends at 117 + 1 + 13 = 131 cells and fits the minimum; depth 10 needs 145.
    lineWidth_ = std::max(kClassicLineWidth, ConnectorColumn(deepest) + 1 + kNameFieldWidth);
}

// Gives a half-open range of indices; equal ends mean an empty row or one outside the tree.
std::pair<int, int> TreeRows::ItemsOnRow(int row) const {
    if (row < 1 || row > lastRow_) return {0, 0};
    int first = firstOnRow_[static_cast<std::size_t>(row - 1)];
    if (first < 0) return {0, 0};
    int end = first;
    while (end < static_cast<int>(tree_.items.size()) && tree_.items[static_cast<std::size_t>(end)].row == row) ++end;
    return {first, end};
}

std::string TreeRows::Draw(int row) const {
    std::string line(static_cast<std::size_t>(lineWidth_), ' ');
    if (row == 1) {
        line.replace(0, kRootLabelWidth, " \\  ");
        // Cell 4 joins the root label to the connector of depth 1 in cell 5.
        line[kRootLabelWidth] = kHorizontal;
    }
    auto [first, end] = ItemsOnRow(row);
    if (first == end) return line;
    for (int i = first; i < end; ++i) {
        const TreeItem& item = tree_.items[static_cast<std::size_t>(i)];
        std::size_t column = static_cast<std::size_t>(ConnectorColumn(item.depth));
        line[column] = static_cast<char>(item.connector);
        std::string field(1, kHorizontal);
        // One line character and at most 12 of the name fill the 13 cells.
        field += item.name.substr(0, kNameFieldWidth - 1);
        // Only a name that goes on into a subdirectory on this row keeps its trailing line.
        field.resize(kNameFieldWidth, i + 1 < end ? kHorizontal : ' ');
        line.replace(column + 1, kNameFieldWidth, field);
    }
    // The row's later items descend from its first, so only the first one's ancestors can have
    // lines to its left. For a first item of depth 3 in column 33 these are columns 19 and 5.
    for (int ancestor = parents_[static_cast<std::size_t>(first)]; ancestor >= 0;
         ancestor = parents_[static_cast<std::size_t>(ancestor)]) {
        const TreeItem& item = tree_.items[static_cast<std::size_t>(ancestor)];
        if (GoesOnBelow(item.connector)) line[static_cast<std::size_t>(ConnectorColumn(item.depth))] = kVertical;
    }
    return line;
}

int TreeRows::ItemAt(int row, int column) const {
    if (row == 1 && column >= 0 && column < kRootLabelWidth) return kRoot;
    auto [first, end] = ItemsOnRow(row);
    for (int i = first; i < end; ++i) {
        int start = ConnectorColumn(tree_.items[static_cast<std::size_t>(i)].depth);
        // The connector and its field take 14 cells, the width of a level: depth 1 covers columns
        // 5 to 18 and depth 2 starts at 19, so no two items claim one cell.
        if (column >= start && column <= start + kNameFieldWidth) return i;
    }
    return kNothing;
}

}  // namespace yal::workbench
