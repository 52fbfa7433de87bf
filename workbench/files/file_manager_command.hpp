#pragma once

namespace yal::workbench {

struct EditorState;
struct FileHandOver;
class YalApplication;

// cmFileManager: the directory and file manager; Edit opens a file below 65,500 bytes in
// an editor window, Kopie, Lösch and Print hand the file on through the state's SelectedFile.
void FileManagerCommand(YalApplication& application, EditorState& editorState);

// Registers cmFileManager, cmCopySelected and cmDeleteSelected, and makes the file
// dialog's Kopie and Lösch (handOver) the manager's copy and delete.
void InstallFileManager(YalApplication& application, EditorState& editorState, FileHandOver& handOver);

}  // namespace yal::workbench
