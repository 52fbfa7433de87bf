#pragma once

#include <filesystem>

namespace yal::platform {

// The host directory the workbench keeps its configuration, help and work files in:
// YAL_HOME when it is set and not empty, else the directory of the running executable.
std::filesystem::path ProgramHomeDirectory();

}  // namespace yal::platform
