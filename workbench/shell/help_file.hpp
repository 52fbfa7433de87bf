#pragma once

#include <string>

namespace yal::workbench {

inline constexpr const char* HelpFileName = "YAL_HELP.HLP";

// The help file: first in the current directory, then in the program's directory. An empty
// name means it was found in neither.
std::string LocateHelpFile();

}  // namespace yal::workbench
