#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/console.hpp"

namespace yal::clustrax {

// One run of the scanner: the command line (CP437 parameters), the optional report files,
// the volume's map and drive data, the search and its ending. Returns the exit code: 0
// after the help, Esc, N and the end of the disk, 1 after an error. The working memory
// is the budget the map, the table and the buffers may take.
int RunClustrax(const std::vector<std::string>& arguments, Console& console, std::uint64_t workingMemory);

}  // namespace yal::clustrax
