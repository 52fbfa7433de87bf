#pragma once

#include <string>
#include <vector>

namespace yal::tui {

// The lines (code page 437) of the notice shown while the terminal is below the size the
// program needs, laid out for a terminal of columns × rows: the whole notice where it fits,
// else a shorter one; the needed size "80x25" stays whole from 5 columns up, and any size
// down to 1 × 1 gets what fits of it. Every line fits the width; there are at most rows.
std::vector<std::string> TooSmallNotice(int columns, int rows);

}  // namespace yal::tui
