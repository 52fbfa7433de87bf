#pragma once

#include <cstdint>
#include <memory>

#include "common/console.hpp"
#include "disk/sektorix/run_settings.hpp"
#include "disk/sector_access.hpp"
#include "platform/result.hpp"

namespace yal::sektorix {

// The failures of these loops come as Error values: the program's own message (code 0),
// reported with the help text, or an input/output failure with its DOS error number, which
// ends the run as a run-time error.

// How far a write-back got: the last line read from a hex work file (0 before any).
struct RunProgress {
    std::uint32_t lineNumber = 0;
};

// Reads the range into the work file of the settings: the hex form to the named file or,
// without a name, to standard output; the binary form only into a named file.
Status ReadIntoWorkFile(const RunSettings& settings, SectorAccess* access, Console& console);

// Completes the settings from the work file's header (form; first sector and count where
// they are 0; the drive where none was named, which makes access for it) and checks the
// range against the drive.
Status PrepareWriteBack(RunSettings& settings, std::unique_ptr<SectorAccess>& access, platform::DiskServices& disks);

// Writes the sectors of a prepared write-back, in the form of settings.
Status WriteSectorsFromWorkFile(RunSettings& settings, SectorAccess& access, Console& console, RunProgress& progress);

// Prepares the write-back, then writes the file's sectors back in the form its
// header names. settings is completed from the header; access is made for the header's
// drive when the command line named none.
Status WriteBackWorkFile(RunSettings& settings, std::unique_ptr<SectorAccess>& access,
                         platform::DiskServices& disks, Console& console, RunProgress& progress);

}  // namespace yal::sektorix
