/*
 * Derives rows, connectors, parents and paths from a flat depth-first list in which depth alone
 * tells the structure. The functions scan the list and forget deeper levels whenever the depth
 * falls, so they rely on its order and on depths that start at 1 and grow by at most one per item.
 * Rows and connectors are stored in the items and go stale when the list changes; parents and
 * paths are worked out on each call.
 */
#include "workbench/tree/directory_tree.hpp"

#include <algorithm>

namespace yal::workbench {
namespace {

// Whether each item has a sibling after it (or, looking back, before it): an item of the
// same depth that comes before any item of a smaller depth.
std::vector<bool> SiblingAhead(const std::vector<TreeItem>& items, bool lookBack) {
    std::vector<bool> result(items.size());
    // Indexed by depth itself, so the greatest depth, 255, must be a valid index.
    std::vector<bool> seen(kMaxTreeDepth + 2);
    int deepestSeen = 0;
    std::size_t count = items.size();
    for (std::size_t step = 0; step < count; ++step) {
        std::size_t i = lookBack ? step : count - 1 - step;
        int depth = items[i].depth;
        // Items below this depth belong to another branch than whatever comes next.
        for (int d = depth + 1; d <= deepestSeen; ++d) seen[static_cast<std::size_t>(d)] = false;
        result[i] = seen[static_cast<std::size_t>(depth)];
        seen[static_cast<std::size_t>(depth)] = true;
        // Flags above this depth were just cleared, so it bounds the set ones even when it is
        // smaller than before. Depths 1, 1, 2 looked at from the end give false, false, true: only
        // the first item has a sibling after it.
        deepestSeen = depth;
    }
    return result;
}

}  // namespace

// Depths 1, 1, 2 give rows 1, 2, 2. A row is at most the item's index + 1, so kMaxTreeItems keeps
// it within 16 bits.
void NumberRows(std::vector<TreeItem>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == 0)
            items[i].row = 1;
        else if (items[i - 1].depth < items[i].depth)
            items[i].row = items[i - 1].row;
        else
            items[i].row = static_cast<std::uint16_t>(items[i - 1].row + 1);
    }
}

void SetConnectors(std::vector<TreeItem>& items) {
    std::vector<bool> following = SiblingAhead(items, false);
    std::vector<bool> preceding = SiblingAhead(items, true);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (following[i] && preceding[i])
            items[i].connector = connector::Middle;
        else if (following[i])
            items[i].connector = connector::First;
        else if (preceding[i])
            items[i].connector = connector::Last;
        else
            items[i].connector = connector::Alone;
    }
}

std::vector<int> ParentIndices(const std::vector<TreeItem>& items) {
    std::vector<int> parents(items.size(), -1);
    std::vector<int> open;  // the latest item of each depth on the way down
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::size_t depth = items[i].depth;
        // Keeps just the ancestors: an item of depth 3 leaves at most two entries. Depth must be
        // at least 1, since the subtraction is unsigned.
        open.resize(std::min(open.size(), depth - 1));
        parents[i] = open.size() == depth - 1 && !open.empty() ? open.back() : -1;
        open.push_back(static_cast<int>(i));
    }
    return parents;
}

std::string FullPath(const DirectoryTree& tree, int index) {
    std::vector<const std::string*> names;
    int depthWanted = index >= 0 ? tree.items[static_cast<std::size_t>(index)].depth : 0;
    for (int i = index; i >= 0 && depthWanted > 0; --i) {
        const TreeItem& item = tree.items[static_cast<std::size_t>(i)];
        // Going back, the first item one level higher is the parent. For TEMP in DOS, UTIL,
        // UTIL\TEMP this takes TEMP, then UTIL, and stops before DOS; the names are collected leaf
        // first and joined in reverse.
        if (item.depth != depthWanted) continue;
        names.push_back(&item.name);
        --depthWanted;
    }
    std::string path{tree.drive, ':', '\\'};
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (it != names.rbegin()) path += '\\';
        path += **it;
    }
    return path;
}

int FindItemByPath(const DirectoryTree& tree, std::string_view fullPath) {
    // The path of each item grows from its parent's, so one pass finds it.
    std::vector<std::size_t> lengthAtDepth;
    std::string path{tree.drive, ':', '\\'};
    for (std::size_t i = 0; i < tree.items.size(); ++i) {
        const TreeItem& item = tree.items[i];
        lengthAtDepth.resize(item.depth - 1u);
        // Cuts the path back to the parent's, or to the 3 characters of "C:\". After "C:\UTIL"
        // (length 7), TEMP keeps 7 and grows to 12. The comparison is exact, including case.
        path.resize(lengthAtDepth.empty() ? 3 : lengthAtDepth.back());
        if (!lengthAtDepth.empty()) path += '\\';
        path += item.name;
        lengthAtDepth.push_back(path.size());
        if (path == fullPath) return static_cast<int>(i);
    }
    return -1;
}

// Rows never fall along the list, so the last item has the greatest.
int LastRow(const DirectoryTree& tree) { return tree.items.empty() ? 1 : tree.items.back().row; }

}  // namespace yal::workbench
