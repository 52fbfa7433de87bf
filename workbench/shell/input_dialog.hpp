#pragma once

#include <memory>
#include <string_view>

#include "tui/dialog.hpp"

namespace yal::workbench {

// The history list of the one-line input dialog.
inline constexpr int InputHistoryId = 13;

// The one-line input dialog titled by the prompt, its input line preset with InputBuffer.
std::unique_ptr<tui::Dialog> MakeInputDialog(std::string_view prompt);

}  // namespace yal::workbench
