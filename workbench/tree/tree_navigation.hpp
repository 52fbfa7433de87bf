#pragma once

#include <string>
#include <vector>

#include "workbench/tree/directory_tree.hpp"

namespace yal::workbench {

// Moving the selection through a tree by key. A selection is an item's index, or
// kRootSelected for the root.
inline constexpr int kRootSelected = -1;

enum class TreeMove { Home, Up, Down, Right, Left };

// Up and Down go to the nearest item of the same depth anywhere in the list, else one item
// back or on; Right to the next item; Left to the parent (from depth 1 the root).
int MoveSelection(const std::vector<TreeItem>& items, int selected, TreeMove move);

// The incremental search over the names: typed characters are upper-cased (umlauts too)
// and compared with the upper-cased names, so that lower-case host names are found.
class TreeSearch {
public:
    static constexpr std::size_t kMaxLength = 20;
    // Whether a typed character takes part in the search: letters, digits, ".", "_", "-"
    // and the German letters.
    static bool IsSearchCharacter(std::uint8_t character);

    // The new selection after a typed character: the first item whose name begins with the
    // search text. When none does, the character is dropped again and the selection stays,
    // unless the text is then empty, which selects the root.
    int Type(const std::vector<TreeItem>& items, int selected, std::uint8_t character);
    // Drops the last character and searches again; an empty text selects the root.
    int Backspace(const std::vector<TreeItem>& items, int selected);
    void Clear() { text_.clear(); }
    const std::string& text() const { return text_; }

private:
    int FirstMatch(const std::vector<TreeItem>& items) const;
    std::string text_;
};

}  // namespace yal::workbench
