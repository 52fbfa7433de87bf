/*
 * Computes the layout of the workbench's file dialog from the desktop width and creates the dialog
 * with it. The width beyond 80 columns becomes one extra amount, added to the right-hand
 * coordinates, so the gaps between the parts stay the same at every width. The factory reads the
 * width from the host once, at creation, and adds the caller's entry limit before the dialog is
 * built.
 */
#include "workbench/files/workbench_file_dialog.hpp"

#include <algorithm>

#include "platform/cp437.hpp"
#include "tui/desktop.hpp"
#include "tui/view_host.hpp"
#include "workbench/shell/commands.hpp"

namespace yal::workbench {

namespace attribute = platform::attribute;

static_assert(cmFileOpen == tui::cmFileOpen, "the open button ends the dialog with the framework's command");

tui::FileDialogLayout WorkbenchFileDialogLayout(int desktopColumns) {
    // A terminal wider than 80 columns gives its extra width (up to that of 132) to the
    // name line, the file list and the path line, so that long names show whole.
    const int extra = std::clamp(desktopColumns - 80, 0, 52);
    // Starts from the framework's standard layout, so a field not assigned below keeps its
    // standard value.
    tui::FileDialogLayout layout = tui::StandardFileDialogLayout();
    // Up to 80 columns extra is 0 and the dialog is 71 wide; at 100 columns it is 20, giving 91,
    // and from 132 on it stays 52, giving 123.
    layout.size = {71 + extra, 21};
    layout.nameLabel = {2, 2};
    layout.nameInput = tui::Rect(3, 3, 55 + extra, 4);
    layout.history = tui::Rect(55 + extra, 3, 58 + extra, 4);
    layout.filesLabel = {2, 5};
    layout.fileList = tui::Rect(3, 6, 58 + extra, 16);
    layout.columns = 4;
    layout.scrollBar = tui::Rect(3, 16, 58 + extra, 17);
    // The path line runs under the buttons too, to the frame.
    layout.infoPane = tui::Rect(3, 18, 68 + extra, 20);
    layout.firstButton = {58 + extra, 3};
    layout.buttonSize = {11, 2};
    layout.buttonStep = 2;
    // Edit and OK end the dialog with the same command, so the command alone does not tell which
    // of them was pressed.
    layout.buttons = {{fdEditButton, " ~E~dit ", cmFileOpen},
                      {fdOKButton, " ~O~K ", cmFileOpen},
                      {fdCopyButton, "~K~opie", cmCopySelected},
                      {fdPrintButton, "~P~rint", cmPrintSelected},
                      {fdDeleteButton, Cp437("~L~ösch"), cmDeleteSelected}};
    layout.fileAttributes = attribute::ReadOnly | attribute::Hidden | attribute::System | attribute::Archive;
    layout.infoStyle = {{"Jan", "Feb", "Mar", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
                        true,
                        "Verzeichnis"};
    return layout;
}

namespace {

// A host without a desktop counts as 80 columns wide, which gives the dialog its base size.
int DesktopColumns(const tui::ViewHost& host) { return host.desktop() != nullptr ? host.desktop()->size().x : 80; }

}  // namespace

std::unique_ptr<tui::FileDialog> MakeWorkbenchFileDialog(tui::ViewHost& host, std::string_view mask,
                                                         std::string_view title, std::uint16_t options,
                                                         std::uint16_t historyId, std::size_t entryLimit) {
    tui::FileDialogLayout layout = WorkbenchFileDialogLayout(DesktopColumns(host));
    layout.entryLimit = entryLimit;
    return std::make_unique<tui::FileDialog>(host, layout, mask, std::string(title), "~N~ame", options, historyId);
}

}  // namespace yal::workbench
