#pragma once

namespace yal::workbench {

struct EditorState;
class YalApplication;

// The editor windows' part of the workbench: the start-up steps (dialog routine, clipboard,
// the files of the command line, the desktop file) and the commands cmNewFile,
// cmShowClipboard, cmLoadDesktop, cmSaveDesktop and cmClearDesktop. Returns the editor
// windows' state, for the other parts that open editor windows.
EditorState& InstallEditorWindows(YalApplication& application);

// Opens a shown editor window for every name in the desktop file.
void LoadDesktop(YalApplication& application, EditorState& editorState);

}  // namespace yal::workbench
