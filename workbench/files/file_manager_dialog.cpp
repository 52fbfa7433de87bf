/*
 * Builds the manager's window and turns the messages of its views into a current path, a selected
 * name and a result. The tree and the file list report by broadcast; HandleEvent takes the path or
 * entry into the dialog's fields, passes the event on and then refreshes the path line from
 * Data(). Button commands come through the same method. Copy, delete and print only record a
 * request and end the dialog, leaving the work to the caller, whereas making, removing and
 * renaming run here and are followed by a broadcast that reloads the tree or the list.
 */
#include "workbench/files/file_manager_dialog.hpp"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/files/directory_services.hpp"
#include "tui/button.hpp"
#include "tui/file_names.hpp"
#include "tui/scroll_bar.hpp"
#include "tui/static_text.hpp"
#include "workbench/files/directory_dialogs.hpp"
#include "workbench/files/directory_tree_view.hpp"
#include "workbench/files/file_manager_commands.hpp"
#include "workbench/files/manager_help_box.hpp"
#include "workbench/files/manager_lists.hpp"
#include "workbench/files/tree_source.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/message_boxes.hpp"

namespace yal::workbench {
namespace {

namespace attribute = platform::attribute;

// The columns beyond 80, held between 0 and 52: 100 columns give 20, 132 and more give 52, and
// fewer than 80 give 0 instead of a negative width.
int ExtraWidth(int desktopColumns) { return std::clamp(desktopColumns - 80, 0, 52); }

}  // namespace

// The one-line display of the dialog's data.
class PathLine : public tui::View {
public:
    // With an empty event mask the line receives no events; its text changes only through SetText.
    explicit PathLine(const tui::Rect& bounds) : View(bounds) { eventMask = 0; }
    void SetText(std::string text) {
        text_ = std::move(text);
        DrawView();
    }
    void Draw() override {
        tui::DrawBuffer buffer(size_.x);
        buffer.MoveChar(0, ' ', GetColor(1), size_.x);
        // The text starts in column 1, so one column less than the full width is left for it.
        buffer.MoveStr(1, tui::FittedPath(text_, size_.x - 1), GetColor(1));
        WriteLine(0, 0, size_.x, 1, buffer);
    }
    std::string_view GetPalette() const override { return "\x1E"; }  // the information pane's colour

private:
    std::string text_;
};

namespace {

// One button as InsertButtons needs it: the option bit decides whether it appears, the width where
// the next one starts. An entry that gives no flags gets bfNormal.
struct ButtonSpec {
    std::uint8_t option;  // 0: always there
    std::string title;
    int width;
    std::uint16_t command;
    std::uint8_t flags = tui::bfNormal;
};

std::vector<ButtonSpec> FirstRow() {
    // The first button sends its command as a broadcast, the form in which the tree takes
    // cmRebuildTree, so the command switch in HandleEvent has no case for it.
    return {{0, "~B~aum", 8, cmRebuildTree, tui::bfBroadcast},
            {fmChDirButton, Cp437("~C~hDir <─┘"), 12, cmChangeDir, tui::bfDefault},
            {fmMkDirButton, "~M~kDir", 9, cmMakeDir},
            {fmRmDirButton, "~R~mDir", 9, cmRemoveDir},
            {fmCopyButton, "~K~opie", 9, cmCopyButton},
            {fmDeleteButton, Cp437("~L~ösch"), 9, cmDeleteButton}};
}

std::vector<ButtonSpec> SecondRow() {
    return {{fmRenameButton, "Re~N~ame", 10, cmRenameFile},
            {fmEditButton, "~E~dit", 8, cmEditFile},
            {fmPrintButton, "~P~rint", 9, cmPrintButton},
            {0, "Abbruch", 11, cmCancel},
            {0, "~H~ilfe", 9, cmManagerHelp}};
}

// A file with none of the read-only, hidden and system bits shows its size; "?" for 0.
std::string SizeText(const tui::FileEntry& entry) {
    // Archive is cleared first, so a file with only that bit still counts as ordinary: 1200 bytes
    // give " <1200>", while read-only plus archive gives an empty text.
    std::uint8_t bits = entry.attributes & ~attribute::Archive;
    if (bits != 0) return {};
    return " <" + (entry.size == 0 ? std::string("?") : std::to_string(entry.size)) + ">";
}

}  // namespace

FileManagerDialog::FileManagerDialog(tui::ViewHost& program, std::uint8_t options, DirectoryTree tree,
                                     std::string programDir, int desktopColumns)
    : Dialog(tui::Rect(3, 0, 74 + ExtraWidth(desktopColumns), 21), "Verzeichnis- und Datei-Manager"),
      program_(program),
      programDir_(std::move(programDir)) {
    const int extra = ExtraWidth(desktopColumns);
    // The tree gets half of the extra columns and the file list the rest, so an odd one goes to
    // the list: 21 extra columns are split into 10 and 11. With all 52 the tree ends at column 78
    // and the list runs from 79 to 119.
    const int treeExtra = extra / 2;
    const int listLeft = 53 + treeExtra;
    const int listRight = 67 + extra;
    // Each scroll bar is inserted before its list, because the list's constructor takes the
    // pointer to it.
    auto* driveBar = Insert(std::make_unique<tui::ScrollBar>(tui::Rect(7, 2, 8, 13)));
    auto* drives = Insert(std::make_unique<DriveList>(tui::Rect(3, 2, 7, 13), driveBar));
    Insert(std::make_unique<tui::Label>(tui::Rect(2, 1, 7, 2), "~D~isk", drives));
    // The callback holds this and reads programDir_ at each rebuild, so it must not outlive the
    // dialog; it is given to a view that the dialog owns.
    auto rebuild = [this](char drive) { return BuildTree(program_, drive, programDir_); };
    tree_ = Insert(std::make_unique<DirectoryTreeView>(tui::Rect(9, 2, 52 + treeExtra, 13), std::move(tree), rebuild));
    Insert(std::make_unique<tui::Label>(tui::Rect(9, 1, 25, 2), "~V~erzeichnisbaum ", tree_));
    Insert(std::make_unique<tui::StaticText>(tui::Rect(listLeft, 1, listLeft + 16, 2), "Dateiliste"));
    auto* fileBar = Insert(std::make_unique<tui::ScrollBar>(tui::Rect(listRight, 2, listRight + 1, 13)));
    files_ = Insert(std::make_unique<ManagerFileList>(program_, tui::Rect(listLeft, 2, listRight, 13), fileBar));
    pathLine_ = Insert(std::make_unique<PathLine>(tui::Rect(3, 14, 68 + extra, 15)));
    InsertButtons(options);
    // Taken from the tree directly, so that Data() has a path before the first cmTreeSelected
    // arrives.
    currentPath_ = tree_->selectedPath();
    tree_->Select();
}

void FileManagerDialog::InsertButtons(std::uint8_t options) {
    int row = 16;
    for (const std::vector<ButtonSpec>& buttons : {FirstRow(), SecondRow()}) {
        int column = 2;
        for (const ButtonSpec& button : buttons) {
            // A button left out takes no room, since the column has not moved yet. Baum at column
            // 2 is 8 wide, so the next button starts at 12, whichever one it is.
            if (button.option != 0 && (options & button.option) == 0) continue;
            Insert(std::make_unique<tui::Button>(tui::Rect(column, row, column + button.width, row + 2), button.title,
                                                 button.command, button.flags));
            column += button.width + 2;
        }
        row += 2;
    }
}

std::string FileManagerDialog::Data() const {
    if (selectedName_.empty()) return currentPath_;
    // A drive root already ends in a backslash: "C:\" and A.TXT give "C:\A.TXT", while "C:\TEXTE"
    // gets one put in between.
    return currentPath_ + (currentPath_.ends_with('\\') ? "" : "\\") + selectedName_;
}

void FileManagerDialog::FileFocused(const tui::FileEntry* entry) {
    // Name and size are set together from one entry; null clears both, and Data() is the bare
    // directory again.
    selectedName_ = entry != nullptr ? entry->name : std::string();
    sizeText_ = entry != nullptr ? SizeText(*entry) : std::string();
}

// Only the file list answers, and only while it holds the listed files; asking the view
// that has the focus means the file commands work from within the list.
bool FileManagerDialog::FileListHasFocus() {
    // The file list says yes by clearing the event, which makes Message return a non-null pointer;
    // a view that ignores the question leaves it null.
    return current() != nullptr && Message(current(), tui::evBroadcast, cmFileListActive, nullptr) != nullptr;
}

void FileManagerDialog::EndForFile(std::uint16_t command) {
    // The caller sees only cmManagerDone, which ChDir gives too, so the request kept here is what
    // tells the file commands apart.
    requested_ = command;
    EndModal(cmManagerDone);
}

void FileManagerDialog::ChangeDirectory() {
    // The namespace is needed, because the member function of the same name would hide the
    // platform's. On failure the dialog stays open and another directory can be chosen.
    if (!platform::ChangeDirectory(currentPath_)) {
        MessageBox(program_, "\x03Verzeichnis ist nicht vorhanden", mfError | mfOKButton);
        return;
    }
    EndModal(cmManagerDone);
}

void FileManagerDialog::ChangeDirectories(std::uint16_t command) {
    if (command == cmMakeDir)
        MakeDirectoryDialog(program_, currentPath_, programDir_);
    else
        RemoveDirectoryDialog(program_, currentPath_, programDir_);
    // The small dialogs give no result here, so the tree is rebuilt even when nothing was made or
    // removed.
    Message(this, tui::evBroadcast, cmRebuildTree, nullptr);
}

void FileManagerDialog::RenameSelected() {
    if (!RenameDialog(program_, currentPath_, selectedName_)) return;
    // The list shows the directory as it is now.
    std::string path = currentPath_;
    // The file list reads the path through this pointer during the call, so the local string has
    // to live only until Message returns.
    Message(this, tui::evBroadcast, cmShowFiles, &path);
}

void FileManagerDialog::HandleEvent(tui::Event& event) {
    if (event.what == tui::evCommand) {
        std::uint16_t command = event.command;
        bool forFile = command == cmCopyButton || command == cmDeleteButton || command == cmRenameFile ||
                       command == cmEditFile || command == cmPrintButton;
        // A file command given from the tree, or with an empty list, is used up here without a
        // message, and no other view gets to see it.
        if (forFile && !FileListHasFocus()) {
            ClearEvent(event);
            return;
        }
        switch (command) {
            case cmChangeDir: ChangeDirectory(); break;
            case cmMakeDir:
            case cmRemoveDir: ChangeDirectories(command); break;
            case cmCopyButton: EndForFile(cmCopySelected); break;
            case cmDeleteButton: EndForFile(cmDeleteSelected); break;
            case cmPrintButton: EndForFile(cmPrintSelected); break;
            case cmRenameFile: RenameSelected(); break;
            // Edit is told by the result cmOK alone and leaves the request at 0.
            case cmEditFile: EndModal(cmOK); break;
            case cmManagerHelp: ShowManagerHelp(program_); break;
            // Other commands, cmCancel among them, are left to the base class, and the path line
            // is not redrawn for them.
            default: Dialog::HandleEvent(event); return;
        }
        ClearEvent(event);
        return;
    }
    if (event.what == tui::evBroadcast) {
        if (event.command == cmTreeSelected) {
            // The path is copied out of the sender's string. The selected file belonged to the
            // former directory and is dropped with it, just as the file list empties itself on the
            // same broadcast.
            currentPath_ = *static_cast<const std::string*>(event.infoPtr);
            FileFocused(nullptr);
        } else if (event.command == tui::cmFileFocused) {
            FileFocused(static_cast<const tui::FileEntry*>(event.infoPtr));
        }
    }
    Dialog::HandleEvent(event);
    // The null check covers events that arrive while the constructor is still inserting views.
    // With a file selected the line reads like "C:\TEXTE\A.TXT <1200>".
    if (pathLine_ != nullptr) pathLine_->SetText(Data() + (selectedName_.empty() ? std::string() : sizeText_));
}

}  // namespace yal::workbench
