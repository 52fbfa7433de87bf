#pragma once

#include <filesystem>

namespace yal::platform {

// The host directory the workbench keeps its configuration, help and work files in:
// YAL_HOME when it is set and not empty; for an installed suite (the running executable
// has the shipped data beside it in ../share/yal) a directory of the user's own,
// $XDG_DATA_HOME/yal or else ~/.local/share/yal, created and seeded with the shipped data
// on the way; else (a build tree) the directory of the running executable.
std::filesystem::path ProgramHomeDirectory();

// The shipped data of an installed suite whose executable lies in programDirectory, or an
// empty path when it is not installed there.
std::filesystem::path InstalledDataDirectory(const std::filesystem::path& programDirectory);

// The per-user program directory of an installed suite.
std::filesystem::path UserDataDirectory();

// Copies every file of shipped that home lacks into home, keeping the folders; a file the
// user already has is never replaced, and a copy appears under its name only when it is
// complete.
void SeedUserDirectory(const std::filesystem::path& shipped, const std::filesystem::path& home);

}  // namespace yal::platform
