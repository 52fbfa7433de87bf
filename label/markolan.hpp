#pragma once

#include <string>
#include <vector>

#include "common/console.hpp"

namespace yal::label {

// The label printer: start-up checks, then a serial print, test print or reprint of the
// label file named on the command line. Returns the exit code: 0 on every end the program
// takes itself, the error number after an input/output failure.
int RunMarkolan(const std::vector<std::string>& arguments, Console& console);

}  // namespace yal::label
