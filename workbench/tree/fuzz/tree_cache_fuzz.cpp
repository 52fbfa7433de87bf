// Damaged tree caches: whatever the decoder takes must encode back to the same bytes and
// draw on every row; everything else must be refused without a crash.
#include <string>
#include <vector>

#include "platform/testing/fuzz_driver.hpp"
#include "workbench/tree/tree_cache.hpp"
#include "workbench/tree/tree_navigation.hpp"
#include "workbench/tree/tree_rows.hpp"

namespace yal::workbench {
namespace {

void CheckTreeCache(const std::string& input) {
    std::optional<DirectoryTree> tree = DecodeTreeCache(input);
    if (!tree) return;
    // Decoding must be strict: a field that is ignored or silently corrected would show up here as
    // differing bytes.
    if (EncodeTreeCache(*tree) != input) fuzz::Finding("a taken cache does not encode back to its bytes");
    TreeRows rows(*tree);
    // Goes one row past the last, since a row without items must have the full width too.
    for (int row = 1; row <= rows.LastRow() + 1; ++row)
        if (static_cast<int>(rows.Draw(row).size()) != rows.LineWidth()) fuzz::Finding("a row of another width");
    int selected = kRootSelected;
    for (TreeMove move : {TreeMove::Down, TreeMove::Right, TreeMove::Right, TreeMove::Up, TreeMove::Left})
        selected = MoveSelection(tree->items, selected, move);
    // Two items may share a path, and the search returns the first, so an earlier index is fine
    // and only a later one is wrong. With the root selected both sides are -1.
    if (FindItemByPath(*tree, FullPath(*tree, selected)) > selected) fuzz::Finding("a path found after its item");
}

// Row and connector start as 0 and are filled in by the two calls below, which need the whole
// list.
DirectoryTree Tree(std::initializer_list<std::pair<const char*, int>> items) {
    DirectoryTree tree;
    for (const auto& [name, depth] : items) tree.items.push_back({name, static_cast<std::uint8_t>(depth), 0, 0});
    NumberRows(tree.items);
    SetConnectors(tree.items);
    return tree;
}

std::vector<std::string> Seeds() {
    return {EncodeTreeCache(Tree({{"DOS", 1}, {"UTIL", 1}, {"TEMP", 2}})),
            EncodeTreeCache(Tree({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 2}, {"E", 1}, {"F", 2}})),
            EncodeTreeCache(Tree({}))};
}

// Lengths are given because the zero bytes would end a plain literal. The four-byte tokens are an
// item's tail: depth, row with its low byte first, connector.
std::vector<std::string> Tokens() {
    return {std::string("\xC8\x00", 2), std::string("\xC9\x00", 2), std::string("\x05\x00", 2),
            std::string("\x01\x01\x00\xC4", 4), std::string("\x02\x02\x00\xC0", 4), "C", "Z", "\\", "..",
            std::string("\xFF\xFF", 2)};
}

}  // namespace
}  // namespace yal::workbench

YAL_FUZZ_MAIN(yal::workbench::CheckTreeCache, yal::workbench::Seeds, yal::workbench::Tokens)
