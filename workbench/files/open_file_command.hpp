#pragma once

#include <string>

namespace yal::workbench {

struct EditorState;
struct FileHandOver;
class YalApplication;

// cmOpenFile "Datei-Manager": the file dialog on FileMask with Edit, Kopie, Print and
// Lösch; Edit opens the file in an editor window, Kopie and Lösch hand it over and open
// the dialog again, Print hands it to the printing.
void OpenFileCommand(YalApplication& application, EditorState& editorState, const FileHandOver& handOver);

// Opens a chosen file in a shown editor window; a name that leads to something other than
// a plain file (a pipe, a device) is refused with a box, since reading it might never end.
void EditChosenFile(YalApplication& application, EditorState& editorState, const std::string& fileName);

// Registers cmOpenFile, which opens files in editor windows of the editor windows' state;
// gives the hand-over of its Kopie and Lösch, for the file manager to fill.
FileHandOver& InstallFileDialogCommands(YalApplication& application, EditorState& editorState);

}  // namespace yal::workbench
