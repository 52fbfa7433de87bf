#pragma once

#include <string>

#include "workbench/editor/desktop_table.hpp"
#include "workbench/shell/part_state.hpp"

namespace yal::tui {
class EditWindow;
}

namespace yal::workbench {

// What the editor windows keep for the run, handed to every command of any part that
// opens one.
struct EditorState : PartState {
    DesktopTable EditorDesktop;                   // WindowCounter, DesktopList, DesktopCount
    tui::EditWindow* ClipboardWindow = nullptr;  // the hidden window whose editor is the clipboard
};
// The longest text the workbench state's PendingInsertText hands to cmInsertText.
inline constexpr std::size_t kPendingInsertTextLength = 255;

}  // namespace yal::workbench
