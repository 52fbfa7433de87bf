#include "workbench/shell/tests/parts_under_test.hpp"

#include "workbench/editor/editor_commands.hpp"
#include "workbench/files/open_file_command.hpp"
#include "workbench/print/print_commands.hpp"

namespace yal::workbench::testing {

// The settings and the external programs act on the editor windows, the printer output's
// port and the file dialog's names.
void InstallPartsUnderTest(YalApplication& application) {
    EditorState& editorState = InstallEditorWindows(application);
    InstallPrinterOutput(application);
    InstallFileDialogCommands(application, editorState);
}

}  // namespace yal::workbench::testing
