#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "workbench/tree/directory_tree.hpp"

namespace yal::workbench::testing {

// A tree from names and depths in list order, numbered and connected as a scan would.
inline DirectoryTree TreeOf(std::initializer_list<std::pair<std::string, int>> items, char drive = 'C') {
    DirectoryTree tree;
    tree.drive = drive;
    for (const auto& [name, depth] : items) tree.items.push_back({name, static_cast<std::uint8_t>(depth), 0, 0});
    NumberRows(tree.items);
    SetConnectors(tree.items);
    return tree;
}

// DOS, UTIL and UTIL\TEMP, in that order.
inline DirectoryTree ExampleTree() { return TreeOf({{"DOS", 1}, {"UTIL", 1}, {"TEMP", 2}}); }

}  // namespace yal::workbench::testing
