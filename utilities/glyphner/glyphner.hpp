#pragma once

#include <string>
#include <vector>

#include "common/console.hpp"

namespace yal::glyphner {

// Sends the font data file "FNT" + argument 1 + ".DAT" to the printer or file named by
// argument 2. Returns the exit code: 0 when the whole file was sent, 2 on every failure.
int RunGlyphner(const std::vector<std::string>& arguments, Console& console);

}  // namespace yal::glyphner
