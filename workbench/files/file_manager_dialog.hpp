#pragma once

#include <cstdint>
#include <string>

#include "tui/dialog.hpp"
#include "tui/file_listing.hpp"
#include "workbench/tree/directory_tree.hpp"

namespace yal::workbench {

class DirectoryTreeView;
class ManagerFileList;
class PathLine;

// The option bits of the manager's buttons; the workbench sets them all.
inline constexpr std::uint8_t fmChDirButton = 0x01;
inline constexpr std::uint8_t fmEditButton = 0x02;
inline constexpr std::uint8_t fmCopyButton = 0x04;
inline constexpr std::uint8_t fmDeleteButton = 0x08;
inline constexpr std::uint8_t fmMkDirButton = 0x10;
inline constexpr std::uint8_t fmRmDirButton = 0x20;
inline constexpr std::uint8_t fmRenameButton = 0x40;
inline constexpr std::uint8_t fmPrintButton = 0x80;
inline constexpr std::uint8_t fmAllButtons = 0xFF;

// "Verzeichnis- und Datei-Manager": the drive list, the directory tree, the file list of
// the directory asked for, the path line and the buttons. It ends with cmOK to edit the
// focused file, cmManagerDone after ChDir, Kopie, Lösch and Print (requested() tells which
// of the three file commands the user gave), cmCancel after Abbruch.
class FileManagerDialog : public tui::Dialog {
public:
    // On a desktop wider than 80 columns the dialog is wider by as much (up to 52 columns
    // more, at 132): the tree and the file list share the extra width, so that long names
    // show whole. Its boxes and small dialogs run in the program given; the tree's cache
    // lies in the program directory.
    FileManagerDialog(tui::ViewHost& program, std::uint8_t options, DirectoryTree tree, std::string programDir,
                      int desktopColumns = 80);

    void HandleEvent(tui::Event& event) override;

    // The current path, with the selected file behind it when one is selected.
    std::string Data() const;
    const std::string& currentPath() const { return currentPath_; }
    bool HasSelectedFile() const { return !selectedName_.empty(); }
    // cmCopySelected, cmDeleteSelected or cmPrintSelected, or 0.
    std::uint16_t requested() const { return requested_; }
    DirectoryTreeView* tree() const { return tree_; }
    ManagerFileList* fileList() const { return files_; }

private:
    void InsertButtons(std::uint8_t options);
    bool FileListHasFocus();
    void EndForFile(std::uint16_t command);
    void ChangeDirectory();
    void RenameSelected();
    void ChangeDirectories(std::uint16_t command);
    void FileFocused(const tui::FileEntry* entry);

    tui::ViewHost& program_;
    DirectoryTreeView* tree_ = nullptr;
    ManagerFileList* files_ = nullptr;
    PathLine* pathLine_ = nullptr;
    std::string programDir_;
    std::string currentPath_;
    std::string selectedName_;
    std::string sizeText_;
    std::uint16_t requested_ = 0;
};

}  // namespace yal::workbench
