#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "tui/file_dialog.hpp"
#include "workbench/shell/file_dialog_request.hpp"

namespace yal::tui {
class ViewHost;
}

namespace yal::workbench {

// 71 × 21, centred: the four-column list with hidden and system files, subdirectories after
// the files, the information pane with German months and the 24-hour clock, and the
// buttons " ~E~dit ", " ~O~K ", "~K~opie", "~P~rint", "~L~ösch" by option bit in that
// order, then "Abbruch". On a desktop wider than 80 columns the dialog is wider by as
// much (up to 52 columns more, at 132), and so are its list columns.
tui::FileDialogLayout WorkbenchFileDialogLayout(int desktopColumns = 80);

// Laid out for the desktop of the program it is to run in; it lists at most entryLimit
// entries, and beyond them warns "Zu viele Dateien." and lists what it read.
std::unique_ptr<tui::FileDialog> MakeWorkbenchFileDialog(tui::ViewHost& host, std::string_view mask,
                                                         std::string_view title, std::uint16_t options,
                                                         std::uint16_t historyId, std::size_t entryLimit);

}  // namespace yal::workbench
