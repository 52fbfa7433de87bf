#pragma once

namespace yal::workbench {

struct EditorState;
class YalApplication;

// The text macros' part of the workbench: cmTextMacro (F9) asks for a key and has the
// focused editor insert its macro, or shows the macro file when there is none; cmMacroFile
// takes another macro file for the run and opens it for editing, in an editor window of
// the editor windows' state.
void InstallMacros(YalApplication& application, EditorState& editorState);

}  // namespace yal::workbench
