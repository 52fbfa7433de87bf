#pragma once

#include <string>

#include "tui/file_list.hpp"

namespace yal::workbench {

// The drive list: "A:", "B:" and every further mapped drive that answers a free-space
// query. Space or a double click tells the tree to show that drive.
class DriveList : public tui::ListBox {
public:
    DriveList(const tui::Rect& bounds, tui::ScrollBar* scrollBar);
    void SelectItem(int item) override;
};

// The file list of the manager: one column of a directory's files (hidden, system and
// read-only ones too, no directories), each as the name and the extension from the ninth
// column. Empty and not selectable until the tree asks for a directory's files, which may
// be before the manager runs: its box about too many files runs in the program given.
class ManagerFileList : public tui::FileList {
public:
    ManagerFileList(tui::ViewHost& program, const tui::Rect& bounds, tui::ScrollBar* scrollBar);
    std::string EntryText(const tui::FileEntry& entry) const override;
    // Space or a double click acts like Edit.
    void SelectItem(int item) override;
    void HandleEvent(tui::Event& event) override;
    bool HoldsFiles() const { return (options & tui::ofSelectable) != 0 && range > 0; }

private:
    void ListFilesOf(const std::string& directory);
    void Empty();

    tui::ViewHost& program_;
};

}  // namespace yal::workbench
