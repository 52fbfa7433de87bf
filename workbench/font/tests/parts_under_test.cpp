/*
 * Puts together the parts the tests run with; the editor windows come first because the font
 * workshop and the macros work on the state their installation returns.
 */
#include "workbench/shell/tests/parts_under_test.hpp"

#include "workbench/editor/editor_commands.hpp"
#include "workbench/font/font_workshop.hpp"
#include "workbench/macros/macro_commands.hpp"
#include "workbench/print/print_commands.hpp"

namespace yal::workbench::testing {

void InstallPartsUnderTest(YalApplication& application) {
    EditorState& editorState = InstallEditorWindows(application);
    InstallPrinterOutput(application);
    InstallFontWorkshop(application, editorState);
    InstallMacros(application, editorState);
}

}  // namespace yal::workbench::testing
