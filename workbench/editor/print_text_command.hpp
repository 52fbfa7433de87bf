#pragma once

namespace yal::workbench {

class WorkbenchEditWindow;
class YalApplication;

// cmPrintText: after the question, the marked block (or the whole text) goes byte for byte
// to the destination that the configuration file's printer line names at this moment; the
// marking is removed after the output. Printing the clipboard hides its window.
void PrintEditorText(YalApplication& application, WorkbenchEditWindow& window);

}  // namespace yal::workbench
