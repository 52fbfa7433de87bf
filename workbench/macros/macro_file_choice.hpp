#pragma once

#include <optional>
#include <string>

namespace yal::workbench {

class YalApplication;

// Asks which macro file to take and edit, starting in ProgramDir; the chosen file's DOS
// name, or none when the user cancelled.
std::optional<std::string> ChooseMacroFile(YalApplication& application);

}  // namespace yal::workbench
