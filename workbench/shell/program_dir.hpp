#pragma once

#include <filesystem>
#include <string>

namespace yal::workbench {

// A host directory as the workbench names it: DOS form with a trailing backslash. A
// directory outside every mapped drive gets a drive of its own, so that the name always
// reaches it.
std::string ProgramDirOf(const std::filesystem::path& hostDirectory);
// Where the configuration, macro and work files live before the configuration says
// otherwise: YAL_HOME, else the directory of the program.
std::string StartingProgramDir();

}  // namespace yal::workbench
