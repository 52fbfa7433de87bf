#include "workbench/shell/tests/parts_under_test.hpp"

#include "workbench/editor/editor_commands.hpp"
#include "workbench/files/open_file_command.hpp"

namespace yal::workbench::testing {

void InstallPartsUnderTest(YalApplication& application) {
    InstallEditorWindows(application);
    InstallFileDialogCommands(application);
}

}  // namespace yal::workbench::testing
