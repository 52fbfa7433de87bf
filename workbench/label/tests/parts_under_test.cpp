/*
 * Installs the editor windows first, because the label workshop is given the state they return,
 * then the printer output and the workshop.
 */
#include "workbench/shell/tests/parts_under_test.hpp"

#include "workbench/editor/editor_commands.hpp"
#include "workbench/label/label_workshop.hpp"
#include "workbench/print/print_commands.hpp"

namespace yal::workbench::testing {

void InstallPartsUnderTest(YalApplication& application) {
    EditorState& editorState = InstallEditorWindows(application);
    InstallPrinterOutput(application);
    InstallLabelWorkshop(application, editorState);
}

}  // namespace yal::workbench::testing
