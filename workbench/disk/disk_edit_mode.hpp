#pragma once

namespace yal::workbench {

struct EditorState;
class YalApplication;

// PLATWERK: sectors read into an editor window through the sector editor, written back
// from it, and the drive report. The workbench does no disk work itself.
void DiskRead(YalApplication& application, EditorState& editorState);
void DiskWrite(YalApplication& application, EditorState& editorState);
void DiskInfo(YalApplication& application, EditorState& editorState);

// Registers cmDiskRead, cmDiskWrite and cmDiskInfo, which open the work file in editor
// windows of the editor windows' state.
void InstallDiskEditMode(YalApplication& application, EditorState& editorState);

}  // namespace yal::workbench
