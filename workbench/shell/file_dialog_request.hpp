#pragma once

#include <cstdint>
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

// What the workbench's file dialog is asked to show.
struct FileDialogRequest {
    std::string_view title;
    // "*.*", "*.MAK" or with a directory ("C:\YAL\*.MAK"); relative masks start at the
    // current directory.
    std::string_view mask;
    std::uint16_t options;  // the option bits above
    std::uint16_t historyId;
    // The name line's first text; the mask when empty.
    std::string_view preset = {};
};

}  // namespace yal::workbench
