#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.hpp"

namespace yal::workbench {

// YAL_EDIT.DSK in the current directory: the names of the editor windows opened in a run,
// one per line in window-number order, empty lines for untitled windows and the clipboard.
inline constexpr std::string_view kDesktopFileName = "YAL_EDIT.DSK";
inline constexpr std::size_t kDesktopNameLength = 64;  // as written
inline constexpr std::size_t kDesktopLineLength = 79;  // as read

// The names a desktop file's bytes list, empty lines left out.
std::vector<std::string> ParseDesktopNames(std::string_view bytes);
// The names to open, empty lines left out. A missing file is created empty.
std::vector<std::string> LoadDesktopNames();
// Writes the entries (window numbers 1 to their count) in place of the old file.
Status SaveDesktop(const std::vector<std::string>& entries);
// Leaves an empty file.
Status ClearDesktop();

}  // namespace yal::workbench
