#pragma once

namespace yal::workbench {

class YalApplication;

// The text macros' part of the workbench: cmTextMacro (F9) asks for a key and has the
// focused editor insert its macro, or shows the macro file when there is none; cmMacroFile
// takes another macro file for the run and opens it for editing.
void InstallMacros(YalApplication& application);

}  // namespace yal::workbench
