#pragma once

namespace yal::workbench {

struct EditorState;
class YalApplication;

// cmFileManager: the directory and file manager; Edit opens a file below 65,500 bytes in
// an editor window, Kopie, Lösch and Print hand the file on through the state's SelectedFile.
void FileManagerCommand(YalApplication& application, EditorState& editorState);

// Registers cmFileManager, cmCopySelected and cmDeleteSelected, and makes the file
// dialog's Kopie and Lösch the manager's copy and delete.
void InstallFileManager(YalApplication& application, EditorState& editorState);

}  // namespace yal::workbench
