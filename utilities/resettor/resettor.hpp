#pragma once

#include <string>
#include <vector>

#include "common/console.hpp"

namespace yal::resettor {

// The exit code when a file named in place of a port holds something else than a reset.
inline constexpr int kRefused = 1;

// Resets the printer on the port named by the one argument. Ends with exit code 0, also
// when the printer is not ready, except for a file it refuses to replace (kRefused).
int RunResettor(const std::vector<std::string>& arguments, Console& console);

}  // namespace yal::resettor
