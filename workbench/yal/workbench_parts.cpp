/*
 * Installs the workbench's parts into one application, in an order set by what they share. The
 * editor windows come first because their state is passed to most later steps.
 */
#include "workbench/yal/workbench_parts.hpp"

#include "workbench/disk/disk_edit_mode.hpp"
#include "workbench/editor/editor_commands.hpp"
#include "workbench/files/file_manager_command.hpp"
#include "workbench/files/open_file_command.hpp"
#include "workbench/font/font_workshop.hpp"
#include "workbench/label/label_workshop.hpp"
#include "workbench/macros/macro_commands.hpp"
#include "workbench/print/print_commands.hpp"
#include "workbench/tools/tools_commands.hpp"

namespace yal::workbench {

void InstallWorkbenchParts(YalApplication& application) {
    // Every part that opens editor windows numbers them in the one table of the editor's.
    EditorState& editorState = InstallEditorWindows(application);
    InstallPrinterOutput(application);
    InstallLabelWorkshop(application, editorState);
    InstallFontWorkshop(application, editorState);
    // This must precede the file manager, which takes the returned hand-over object. Binding it as
    // a reference passes on the same object, not a copy.
    FileHandOver& handOver = InstallFileDialogCommands(application, editorState);
    InstallFileManager(application, editorState, handOver);
    InstallDiskEditMode(application, editorState);
    InstallMacros(application, editorState);
    InstallTools(application);
}

}  // namespace yal::workbench
