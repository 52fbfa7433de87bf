#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace yal::platform {

// The directory of the running program's executable.
std::filesystem::path RunningProgramDirectory();

// The executable that a DOS program name stands for. "MARKOLAN.EXE" or
// "C:\YAL\SEKTORIX.EXE" name the suite's programs, which are built in lower case without
// an extension: the name is matched without regard to case, with or without its ".EXE" or
// ".COM". The directory the name gives is searched first, then the running program's
// directory, then PATH. The current directory is searched only when the name gives it.
// Only regular files that may be executed count.
std::optional<std::filesystem::path> ResolveProgram(std::string_view dosName);

}  // namespace yal::platform
