#pragma once

#include <string>

#include "workbench/editor/desktop_table.hpp"

namespace yal::tui {
class EditWindow;
}

namespace yal::workbench {

// The editor windows' shared state for the whole run.
extern DesktopTable EditorDesktop;       // WindowCounter, DesktopList, DesktopCount
extern tui::EditWindow* ClipboardWindow;  // the hidden window whose editor is the clipboard
// What the next cmInsertText inserts into the focused editor (up to 255 characters).
extern std::string PendingInsertText;
inline constexpr std::size_t kPendingInsertTextLength = 255;

}  // namespace yal::workbench
