/*
 * Computes new selections in the flat, depth-first list of a tree, where a parent stands before
 * its subdirectories and only depths tell the levels apart. Key moves are pure functions of the
 * list, the selection and the key. The search also keeps its text between calls, which was matched
 * by some name when its last character was accepted.
 */
#include "workbench/tree/tree_navigation.hpp"

#include "common/hex_text.hpp"

namespace yal::workbench {
namespace {

int Count(const std::vector<TreeItem>& items) { return static_cast<int>(items.size()); }
// The root is not in the list and counts as depth 0, so the searches below need no special case
// for it.
int DepthOf(const std::vector<TreeItem>& items, int index) {
    return index == kRootSelected ? 0 : items[static_cast<std::size_t>(index)].depth;
}

int SameDepthBefore(const std::vector<TreeItem>& items, int selected) {
    int depth = DepthOf(items, selected);
    for (int i = selected - 1; i >= 0; --i)
        if (items[static_cast<std::size_t>(i)].depth == depth) return i;
    // With no earlier item of this depth, one step back: from index 0 this gives -1, which is the
    // root.
    return selected == kRootSelected ? kRootSelected : selected - 1;
}

int SameDepthAfter(const std::vector<TreeItem>& items, int selected) {
    int depth = DepthOf(items, selected);
    for (int i = selected + 1; i < Count(items); ++i)
        if (items[static_cast<std::size_t>(i)].depth == depth) return i;
    // No item has depth 0, so Down from the root ends here and selects index 0; in an empty list
    // the root stays selected.
    return selected + 1 < Count(items) ? selected + 1 : selected;
}

int Parent(const std::vector<TreeItem>& items, int selected) {
    int depth = DepthOf(items, selected);
    // In depth-first order the nearest earlier item one level higher is the parent. From depth 1
    // nothing matches and the root results.
    for (int i = selected - 1; i >= 0; --i)
        if (items[static_cast<std::size_t>(i)].depth == depth - 1) return i;
    return kRootSelected;
}

}  // namespace

int MoveSelection(const std::vector<TreeItem>& items, int selected, TreeMove move) {
    switch (move) {
        case TreeMove::Home: return kRootSelected;
        case TreeMove::Up: return SameDepthBefore(items, selected);
        case TreeMove::Down: return SameDepthAfter(items, selected);
        case TreeMove::Right: return selected + 1 < Count(items) ? selected + 1 : selected;
        case TreeMove::Left: return Parent(items, selected);
    }
    return selected;
}

bool TreeSearch::IsSearchCharacter(std::uint8_t character) {
    if ((character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z')) return true;
    if (character >= '0' && character <= '9') return true;
    // The umlauts and ß are bytes of code page 437, not UTF-8.
    switch (character) {
        case '.': case '_': case '-':
        case 0x84: case 0x8E:  // ä Ä
        case 0x94: case 0x99:  // ö Ö
        case 0x81: case 0x9A:  // ü Ü
        case 0xE1:             // ß
            return true;
        default: return false;
    }
}

int TreeSearch::FirstMatch(const std::vector<TreeItem>& items) const {
    for (int i = 0; i < Count(items); ++i) {
        const std::string& name = items[static_cast<std::size_t>(i)].name;
        // An empty search text would match the first item, so Backspace deals with that case
        // before it calls this.
        if (name.size() >= text_.size() && UpperCaseGerman(name.substr(0, text_.size())) == text_) return i;
    }
    // Below kRootSelected, so that no match cannot be taken for the root.
    return -2;
}

int TreeSearch::Type(const std::vector<TreeItem>& items, int selected, std::uint8_t character) {
    // At full length the character is ignored and the selection stays.
    if (text_.size() >= kMaxLength) return selected;
    text_ += UpperCaseGerman(std::string(1, static_cast<char>(character)));
    int match = FirstMatch(items);
    if (match >= 0) return match;
    // With DATEN and DOKU, "D" selects the first and "DO" the second; a further "X" matches
    // nothing, the text returns to "DO" and DOKU stays selected.
    text_.pop_back();
    return text_.empty() ? kRootSelected : selected;
}

int TreeSearch::Backspace(const std::vector<TreeItem>& items, int selected) {
    if (!text_.empty()) text_.pop_back();
    if (text_.empty()) return kRootSelected;
    // The shorter text may match earlier in the list: from "DO" back to "D" the selection returns
    // to DATEN.
    int match = FirstMatch(items);
    return match >= 0 ? match : selected;
}

}  // namespace yal::workbench
