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
// The longest text the workbench state's PendingInsertText hands to cmInsertText.
inline constexpr std::size_t kPendingInsertTextLength = 255;

}  // namespace yal::workbench
