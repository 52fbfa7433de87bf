#pragma once

#include "common/console.hpp"

namespace yal::label {

// The help of the label printer on the cleared full screen, ended with Enter. The
// program's window console is closed first.
void ShowHelpScreen(Console& windowConsole);

}  // namespace yal::label
