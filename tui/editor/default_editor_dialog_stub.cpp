/*
 * Answers every code with cmCancel, showing nothing and leaving the data alone.
 */
#include "tui/editor/editor_commands.hpp"
#include "tui/editor/editor_dialog.hpp"

namespace yal::tui {

std::uint16_t DefaultEditorDialog(EditorDialogCode, EditorDialogData&) { return cmCancel; }

}  // namespace yal::tui
