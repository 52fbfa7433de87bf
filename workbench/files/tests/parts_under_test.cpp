/*
 * Installs the editor, printer, file dialog and file manager parts into the application of a test;
 * the order matters because the later installers take the editor state and hand-over object that
 * earlier ones return.
 */
#include "workbench/shell/tests/parts_under_test.hpp"

#include "workbench/editor/editor_commands.hpp"
#include "workbench/files/file_manager_command.hpp"
#include "workbench/files/open_file_command.hpp"
#include "workbench/print/print_commands.hpp"

namespace yal::workbench::testing {

void InstallPartsUnderTest(YalApplication& application) {
    EditorState& editorState = InstallEditorWindows(application);
    InstallPrinterOutput(application);
    FileHandOver& handOver = InstallFileDialogCommands(application, editorState);
    InstallFileManager(application, editorState, handOver);
}

}  // namespace yal::workbench::testing
