#pragma once

#include <vector>

#include "tui/file_listing.hpp"
#include "tui/list_viewer.hpp"

namespace yal::tui {

// The broadcast a file list sends to its owner whenever another entry gets the focus;
// infoPtr is the FileEntry, or null when the list is empty.
inline constexpr std::uint16_t cmFileFocused = 63;

// A list box of directory entries in columns, directories shown with a "\" behind their
// names. Typed letters search the names incrementally (upper case on both sides).
class FileList : public ListBox {
public:
    FileList(const Rect& bounds, int numCols, ScrollBar* scrollBar);

    void NewList(std::vector<FileEntry> entries);
    const std::vector<FileEntry>& entries() const { return entries_; }
    const FileEntry* FocusedEntry() const;
    void FocusItem(int item) override;
    // How an entry is shown: its name, a directory's with "\" behind it.
    virtual std::string EntryText(const FileEntry& entry) const;
    // The entry's text in maxLength cells, cut with a mark where it does not fit.
    std::string GetText(int item, int maxLength) const override;
    // Taking the focus announces the focused entry, so that the name line shows it.
    void SetState(std::uint16_t flag, bool enable) override;

protected:
    // Neighbouring columns share the divider's cell, so that a quarter of 55 cells still
    // shows a whole 8.3 name.
    int ColumnWidth() const override;

private:
    void AnnounceFocus();
    std::vector<FileEntry> entries_;
};

}  // namespace yal::tui
