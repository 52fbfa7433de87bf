/*
 * Keeps directory entries beside the list box's texts, under the same indexes, and tells the owner
 * which one has the focus. The broadcast carries a pointer into entries_, good only until the next
 * NewList.
 */
#include "tui/file_list.hpp"

#include "tui/file_names.hpp"
#include "tui/group.hpp"

namespace yal::tui {

FileList::FileList(const Rect& bounds, int numCols_, ScrollBar* scrollBar) : ListBox(bounds, numCols_, scrollBar) {}

void FileList::NewList(std::vector<FileEntry> entries) {
    // Replaced before the texts, so that a focus change during ListBox::NewList finds the new
    // entries.
    entries_ = std::move(entries);
    std::vector<std::string> texts;
    texts.reserve(entries_.size());
    for (const FileEntry& entry : entries_) texts.push_back(EntryText(entry));
    ListBox::NewList(std::move(texts));
    // With no item to focus, null is announced here, so that receivers drop the old entry.
    if (range == 0) AnnounceFocus();
}

std::string FileList::EntryText(const FileEntry& entry) const {
    return IsDirectoryEntry(entry) ? entry.name + "\\" : entry.name;
}

std::string FileList::GetText(int item, int maxLength) const {
    std::string whole = ListBox::GetText(item, -1);
    return maxLength < 0 ? whole : FittedName(whole, maxLength);
}

const FileEntry* FileList::FocusedEntry() const {
    return focused >= 0 && focused < range ? &entries_[static_cast<std::size_t>(focused)] : nullptr;
}

void FileList::FocusItem(int item) {
    ListBox::FocusItem(item);
    AnnounceFocus();
}

// Two columns in 35 cells are 35 / 2 + 1 = 18 wide.
int FileList::ColumnWidth() const { return numCols == 1 ? ListBox::ColumnWidth() : size_.x / numCols + 1; }

void FileList::SetState(std::uint16_t flag, bool enable) {
    ListBox::SetState(flag, enable);
    if ((flag & sfSelected) && enable) AnnounceFocus();
}

void FileList::AnnounceFocus() {
    Message(owner_, evBroadcast, cmFileFocused, const_cast<FileEntry*>(FocusedEntry()));
}

}  // namespace yal::tui
