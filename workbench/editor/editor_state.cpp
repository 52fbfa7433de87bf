/*
 * Holds the single definitions of the state shared between editor windows.
 */
#include "workbench/editor/editor_state.hpp"

namespace yal::workbench {

DesktopTable EditorDesktop;
tui::EditWindow* ClipboardWindow = nullptr;
std::string PendingInsertText;

}  // namespace yal::workbench
