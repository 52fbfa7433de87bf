/*
 * Describes the workbench's file dialog as data and builds the dialog from it. The layout starts
 * from the framework's standard one and overrides positions, buttons, listed attributes, the entry
 * limit and the texts of the information pane. The factory makes a new layout for each dialog.
 */
#include "workbench/files/workbench_file_dialog.hpp"

#include "platform/cp437.hpp"
#include "workbench/shell/commands.hpp"

namespace yal::workbench {

namespace attribute = platform::attribute;

static_assert(cmFileOpen == tui::cmFileOpen, "the open button ends the dialog with the framework's command");

std::size_t FileDialogEntryLimit = 50000;

tui::FileDialogLayout WorkbenchFileDialogLayout() {
    tui::FileDialogLayout layout = tui::StandardFileDialogLayout();
    layout.size = {71, 21};
    layout.nameLabel = {2, 2};
    layout.nameInput = tui::Rect(3, 3, 55, 4);
    // The history arrow starts at column 55, where the name input ends, and both end with the list
    // at column 58.
    layout.history = tui::Rect(55, 3, 58, 4);
    layout.filesLabel = {2, 5};
    layout.fileList = tui::Rect(3, 6, 58, 16);
    layout.columns = 4;
    layout.scrollBar = tui::Rect(3, 16, 58, 17);
    layout.infoPane = tui::Rect(3, 18, 58, 20);
    layout.firstButton = {58, 3};
    layout.buttonSize = {11, 2};
    layout.buttonStep = 2;
    // Edit and OK send the same command, so the command alone doesn't tell which of the two was
    // pressed.
    layout.buttons = {{fdEditButton, " ~E~dit ", cmFileOpen},
                      {fdOKButton, " ~O~K ", cmFileOpen},
                      {fdCopyButton, "~K~opie", cmCopySelected},
                      {fdPrintButton, "~P~rint", cmPrintSelected},
                      {fdDeleteButton, Cp437("~L~ösch"), cmDeleteSelected}};
    layout.fileAttributes = attribute::ReadOnly | attribute::Hidden | attribute::System | attribute::Archive;
    // Read on each call, so a changed limit reaches the dialogs made afterwards but not one that
    // already exists.
    layout.entryLimit = FileDialogEntryLimit;
    layout.infoStyle = {{"Jan", "Feb", "Mar", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
                        true,
                        "Verzeichnis"};
    return layout;
}

std::unique_ptr<tui::FileDialog> MakeWorkbenchFileDialog(std::string_view mask, std::string_view title,
                                                         std::uint16_t options, std::uint16_t historyId) {
    return std::make_unique<tui::FileDialog>(WorkbenchFileDialogLayout(), mask, std::string(title), "~N~ame", options,
                                             historyId);
}

}  // namespace yal::workbench
