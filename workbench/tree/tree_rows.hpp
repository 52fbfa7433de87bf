#pragma once

#include <string>
#include <vector>

#include "workbench/tree/directory_tree.hpp"

namespace yal::workbench {

// Where things stand on a drawn row, counted in cells from 0.
inline constexpr int kRootLabelWidth = 4;  // " \  "
inline constexpr int kNameFieldWidth = 13;
inline constexpr int kLevelWidth = 14;
// The column of a depth's connector; the name field follows it.
constexpr int ConnectorColumn(int depth) { return kLevelWidth * (depth - 1) + kRootLabelWidth + 1; }
// Where a level starts when the view scrolls to it: the root label, or the connector.
constexpr int LevelColumn(int level) { return level == 0 ? 0 : ConnectorColumn(level); }

// The tree as rows of line characters and names, as the tree view draws it.
class TreeRows {
public:
    explicit TreeRows(const DirectoryTree& tree);

    // Row r (from 1) in CP437: the root label on row 1, each item's connector and name
    // field, the lines of branches that go on below; blanks after the row's last name. A
    // name longer than its field is drawn cut. Rows past the tree are blank.
    std::string Draw(int row) const;
    // Wide enough for the deepest level's name field (at least 132 cells).
    int LineWidth() const { return lineWidth_; }
    int LastRow() const { return lastRow_; }

    static constexpr int kRoot = -1;
    static constexpr int kNothing = -2;
    // The item whose connector or name field covers the cell, kRoot for the root label on
    // row 1, kNothing elsewhere.
    int ItemAt(int row, int column) const;
    const std::vector<int>& parents() const { return parents_; }

private:
    // The items of a row follow one another in the list: the first, its first
    // subdirectory, and so on.
    std::pair<int, int> ItemsOnRow(int row) const;

    const DirectoryTree& tree_;
    std::vector<int> parents_;
    std::vector<int> firstOnRow_;  // by row, from row 1 at index 0
    int lineWidth_;
    int lastRow_;
};

}  // namespace yal::workbench
