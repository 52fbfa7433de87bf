#pragma once

#include <string>
#include <vector>

#include "common/console.hpp"

namespace yal::resettor {

// The exit code when a file named in place of a port holds something else than a reset.
inline constexpr int kRefused = 1;

// Resets the printer on the port named by the one argument. Ends with exit code 0 after a
// reset or the help, kRefused for a file it will not replace, 2 for a printer not ready.
int RunResettor(const std::vector<std::string>& arguments, Console& console);

}  // namespace yal::resettor
