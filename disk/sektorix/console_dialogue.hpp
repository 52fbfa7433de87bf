#pragma once

#include "common/console.hpp"
#include "disk/sektorix/run_settings.hpp"
#include "platform/result.hpp"

namespace yal::sektorix {

// The questions asked when SEKTORIX is started without parameters. A number that is not
// one ends the run as a run-time error.
Status RunDialogue(Console& console, RunSettings& settings);

}  // namespace yal::sektorix
