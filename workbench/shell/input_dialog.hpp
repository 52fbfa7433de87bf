#pragma once

namespace yal::workbench {

// The history list of the one-line input dialog.
inline constexpr int InputHistoryId = 13;

}  // namespace yal::workbench
