#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace yal::workbench {

// A host directory as the workbench names it: DOS form with a trailing backslash. A
// directory outside every mapped drive gets a drive of its own, so that the name always
// reaches it.
std::string ProgramDirOf(const std::filesystem::path& hostDirectory);
// Where the configuration, macro and work files live before the configuration says
// otherwise: YAL_HOME, else the directory of the program.
std::string StartingProgramDir();
// Why the workbench may not start with its program directory (not the user's own, or no
// home to find it in), in UTF-8 for the terminal; nothing when it may.
std::optional<std::string> ProgramHomeStartProblem();

}  // namespace yal::workbench
