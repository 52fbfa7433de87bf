#pragma once

#include <string>
#include <vector>

#include "common/console.hpp"
#include "platform/disk/disk_services.hpp"

namespace yal::sektorix {

// One run of SEKTORIX with its parameters (code page 437): information, a read into a work
// file or a write-back. Returns the exit code: 0 after a completed run, 1 after the help
// text or a reported error, a DOS error number after a run-time error.
int RunSektorix(const std::vector<std::string>& parameters, Console& console, platform::DiskServices& disks);

// Whether these parameters send the hex work file to standard output; the console then
// stays off the screen, so that a terminal shows the text as it comes.
bool WorkFileGoesToStandardOutput(const std::vector<std::string>& parameters);

}  // namespace yal::sektorix
