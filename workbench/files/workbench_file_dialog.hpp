#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "tui/file_dialog.hpp"

namespace yal::workbench {

// The workbench's option bits: the framework's OK (1) and open (2, shown as " ~E~dit ")
// and three buttons that hand the chosen file on.
inline constexpr std::uint16_t fdOKButton = tui::fdOKButton;
inline constexpr std::uint16_t fdEditButton = tui::fdOpenButton;
inline constexpr std::uint16_t fdCopyButton = 0x0200;
inline constexpr std::uint16_t fdDeleteButton = 0x0400;
inline constexpr std::uint16_t fdPrintButton = 0x2000;

// The most entries a listing holds; beyond it the dialog warns "Zu viele Dateien." and
// lists what it read. Tests lower it.
extern std::size_t FileDialogEntryLimit;

// 71 × 21, centred: the four-column list with hidden and system files, subdirectories after
// the files, the information pane with German months and the 24-hour clock, and the
// buttons " ~E~dit ", " ~O~K ", "~K~opie", "~P~rint", "~L~ösch" by option bit in that
// order, then "Abbruch".
tui::FileDialogLayout WorkbenchFileDialogLayout();

std::unique_ptr<tui::FileDialog> MakeWorkbenchFileDialog(std::string_view mask, std::string_view title,
                                                         std::uint16_t options, std::uint16_t historyId);

}  // namespace yal::workbench
