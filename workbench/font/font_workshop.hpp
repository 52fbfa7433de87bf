#pragma once

namespace yal::workbench {

struct EditorState;
class YalApplication;

// The font workshop MATRIXEL: masks, conversion, sending, printer initialisation and the
// linking of character sets, and the two commands of the Optionen menu that insert a
// character by its code or a printer code.
// The mask command, which opens the new mask in an editor window, is handed the editor
// windows' state.
void InstallFontWorkshop(YalApplication& application, EditorState& editorState);

}  // namespace yal::workbench
