#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace yal::workbench {

// The line characters in front of a directory's name (code page 437).
namespace connector {
inline constexpr std::uint8_t Alone = 196;      // ─ no sibling before or after
inline constexpr std::uint8_t First = 194;      // ┬ siblings after it only
inline constexpr std::uint8_t Middle = 195;     // ├ siblings before and after it
inline constexpr std::uint8_t Last = 192;       // └ siblings before it only
}  // namespace connector

// The format's field widths bound a tree: one byte of depth, a 16-bit count.
inline constexpr int kMaxTreeDepth = 255;
inline constexpr std::size_t kMaxTreeItems = 65535;

struct TreeItem {
    std::string name;  // CP437, as the directory lists it; kept whole however long
    std::uint8_t depth = 1;  // 1 directly below the root
    std::uint16_t row = 1;   // display row, from 1
    std::uint8_t connector = connector::Alone;
};

// The directories of one drive in depth-first order; the root is no item.
struct DirectoryTree {
    std::vector<TreeItem> items;
    char drive = 'C';
    // The scan left directories out because the tree reached the format's limits.
    bool capped = false;
};

// Rows as the scan numbers them: a directory's first subdirectory stands on its row, every
// other item on the row below its predecessor's.
void NumberRows(std::vector<TreeItem>& items);
// Each item's connector from its siblings before and after it.
void SetConnectors(std::vector<TreeItem>& items);

// The index of each item's parent, -1 for the items directly below the root.
std::vector<int> ParentIndices(const std::vector<TreeItem>& items);

// "C:\DOS\TEMP": the drive, ":\" and the names from the root down to the item; the root
// (index -1) is "C:\".
std::string FullPath(const DirectoryTree& tree, int index);

// The first item whose full path is the given one, or -1 (the root's index) when none is.
int FindItemByPath(const DirectoryTree& tree, std::string_view fullPath);

// The last display row the tree uses (1 for a tree without items).
int LastRow(const DirectoryTree& tree);

}  // namespace yal::workbench
