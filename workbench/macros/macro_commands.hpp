#pragma once

#include <string>
#include <string_view>

namespace yal::workbench {

class YalApplication;

// The text macros' part of the workbench: cmTextMacro (F9) and cmMacroFile.
void InstallMacros(YalApplication& application);

// cmTextMacro: asks for a key and has the focused editor insert its macro; when there is
// none, the macro file is shown so that the user sees which keys are defined.
void InsertTextMacro(YalApplication& application);
// cmMacroFile: another macro file for the run, opened for editing.
void ChangeMacroFile(YalApplication& application);

// The name and extension of a file name, without its directory.
std::string NameAndExtension(std::string_view fileName);

}  // namespace yal::workbench
