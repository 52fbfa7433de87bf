#pragma once

namespace yal::workbench {

class YalApplication;

// The editor windows' part of the workbench: the start-up steps (dialog routine, clipboard,
// the files of the command line, the desktop file) and the commands cmNewFile,
// cmShowClipboard, cmLoadDesktop, cmSaveDesktop and cmClearDesktop.
void InstallEditorWindows(YalApplication& application);

// Opens a shown editor window for every name in the desktop file.
void LoadDesktop(YalApplication& application);

}  // namespace yal::workbench
