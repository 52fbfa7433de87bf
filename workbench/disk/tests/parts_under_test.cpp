/*
 * Installs the editor windows first, because the disk edit mode is handed the editor state that
 * this step returns.
 */
#include "workbench/shell/tests/parts_under_test.hpp"

#include "workbench/disk/disk_edit_mode.hpp"
#include "workbench/editor/editor_commands.hpp"

namespace yal::workbench::testing {

void InstallPartsUnderTest(YalApplication& application) {
    EditorState& editorState = InstallEditorWindows(application);
    InstallDiskEditMode(application, editorState);
}

}  // namespace yal::workbench::testing
