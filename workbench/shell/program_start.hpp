#pragma once

#include <optional>
#include <string_view>

#include "platform/process/process.hpp"

namespace yal::workbench {

// The file the output of a redirected DOS command goes to, in the current directory.
inline constexpr std::string_view kDosCommandOutput = "ANTWORT.DOS";

// What RunProgram starts for a program name ("MARKOLAN.EXE", ProgramDir + "SEKTORIX.EXE")
// and its parameter text: the program itself, with the text split into its arguments, so
// that nothing in a file name is ever run. None when no program has that name.
std::optional<platform::ChildProgram> ProgramCall(std::string_view programName, std::string_view parameterText);

// One DOS command for the command processor, its output (and error output) into
// ANTWORT.DOS when redirected.
platform::ChildProgram DosCommandCall(std::string_view command, bool redirect);

// The viewer's top row from its setting: below 1 or not a number gives 1, above 20 gives 20.
int ViewerTopRow(std::string_view text);

}  // namespace yal::workbench
