#include "workbench/macros/macro_file_choice.hpp"

#include "workbench/macros/macro_file.hpp"
#include "workbench/shell/settings.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

bool HasDirectory(const std::string& name) { return name.find_first_of(":\\/") != std::string::npos; }

}  // namespace

// Until the workbench's file dialog is there, the name is asked with the input dialog,
// preset with the macro file in use; a bare name is taken from ProgramDir.
std::optional<std::string> ChooseMacroFile(YalApplication& application) {
    SetInputBuffer(MacroFilePath(ProgramDir, MacroFileName));
    application.InputDialog("Makrodatei wechseln / Makro editieren");
    std::string name = InputBuffer;
    InputBuffer.clear();
    if (!InputAccepted || name.empty() || name.find_first_of("*?") != std::string::npos) return std::nullopt;
    return HasDirectory(name) ? name : ProgramDir + name;
}

}  // namespace yal::workbench
