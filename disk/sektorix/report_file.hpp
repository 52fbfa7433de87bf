#pragma once

#include <string>
#include <vector>

#include "platform/result.hpp"

namespace yal::sektorix {

// The report file of the run, in the current directory.
inline constexpr const char* kReportFileName = "SEKTORIX.DAT";

// Creates SEKTORIX.DAT anew with these lines (code page 437), each ended by CR LF.
Status WriteReportFile(const std::vector<std::string>& lines);

}  // namespace yal::sektorix
