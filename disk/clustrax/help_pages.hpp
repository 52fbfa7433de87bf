#pragma once

#include "common/console.hpp"

namespace yal::clustrax {

// The three help pages, one after the other in the main window; each waits for Enter.
void ShowHelpPages(Console& console);

}  // namespace yal::clustrax
