/*
 * Installs the editor windows first, because the file dialog commands need the EditorState that
 * this step returns.
 */
#include "workbench/shell/tests/parts_under_test.hpp"

#include "workbench/editor/editor_commands.hpp"
#include "workbench/files/open_file_command.hpp"

namespace yal::workbench::testing {

void InstallPartsUnderTest(YalApplication& application) {
    EditorState& editorState = InstallEditorWindows(application);
    InstallFileDialogCommands(application, editorState);
}

}  // namespace yal::workbench::testing
