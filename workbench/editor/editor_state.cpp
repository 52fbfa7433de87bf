/*
 * Defines namespace-scope objects, separate from the EditorState members of the same names.
 */
#include "workbench/editor/editor_state.hpp"

namespace yal::workbench {

DesktopTable EditorDesktop;
tui::EditWindow* ClipboardWindow = nullptr;

}  // namespace yal::workbench
