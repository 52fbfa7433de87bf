#pragma once

#include <string>
#include <vector>

#include "common/console.hpp"

namespace yal::label {

// The label printer: start-up checks, then a serial print, test print or reprint of the
// label file named on the command line. Returns the exit code (exit_codes.hpp): 0 when
// the run ended as asked, the code of the first error stop or pause that kept it from
// printing, or the error number after an input/output failure.
int RunMarkolan(const std::vector<std::string>& arguments, Console& console);

}  // namespace yal::label
