#pragma once

#include <filesystem>

#include "platform/result.hpp"

namespace yal::platform {

// The host directory the workbench keeps its configuration, help and work files in:
// YAL_HOME when it is set and not empty; for an installed suite (the running executable
// has the shipped data beside it in ../share/yal) a directory of the user's own,
// $XDG_DATA_HOME/yal or else ~/.local/share/yal, created and seeded with the shipped data
// on the way; else (a build tree) the directory of the running executable.
// The directory names the programs the workbench starts, so it must be the user's own, as
// ssh holds its own directory to be: one that belongs to another user, or that its group
// or others may write to, is refused with a message that says so; so is a user without a
// home directory. The current directory is never taken in its place.
Result<std::filesystem::path> ProgramHomeDirectory();

// The shipped data of an installed suite whose executable lies in programDirectory, or an
// empty path when it is not installed there.
std::filesystem::path InstalledDataDirectory(const std::filesystem::path& programDirectory);

// The per-user program directory of an installed suite: under XDG_DATA_HOME or HOME where
// they are absolute, else under the home the password database gives the user; an Error
// when there is none.
Result<std::filesystem::path> UserDataDirectory();

// Brings every file of shipped into home, keeping the folders, as SeedShippedFile does for
// one: missing files are copied, files the user never changed follow a new version, and a
// file the user changed stays and gets the new version beside it as NAME.NEU (named once
// by TakeNewVersionsBeside). What was seeded is recorded in home's YAL_SEED.LST.
void SeedUserDirectory(const std::filesystem::path& shipped, const std::filesystem::path& home);

}  // namespace yal::platform
