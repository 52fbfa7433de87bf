#pragma once

#include <cstdint>
#include <string>

#include "common/console.hpp"

namespace yal::sektorix {

inline constexpr int kExitError = 1;

// Reports a message of the program: on the console while display output is on (with the
// line of the hex work file, if one was read), as "F E H L E R  !  ..." followed by the help
// text in SEKTORIX.DAT, and with display output off by the alarm sounded twice.
void ReportError(Console& console, bool display, const std::string& message, std::uint32_t lineNumber);

// The help of /?: into SEKTORIX.DAT, and on the console while display output is on.
void ReportHelp(Console& console, bool display);

}  // namespace yal::sektorix
