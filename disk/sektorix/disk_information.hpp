#pragma once

#include "common/console.hpp"
#include "disk/sektorix/run_settings.hpp"
#include "disk/sector_access.hpp"
#include "platform/result.hpp"

namespace yal::sektorix {

// The /i run: with a drive, its geometry on the console and in the report file
// SEKTORIX.DAT; without one, the header of the named work file on the console only.
Status RunInformation(RunSettings& settings, SectorAccess* access, Console& console);

}  // namespace yal::sektorix
