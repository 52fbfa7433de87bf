#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace yal::platform {

// DOS file names on the host. A name may carry a drive letter (mapped by YAL_DRIVE_<letter>
// to a host directory; without any mapping C: is "/"), uses "\" or "/" between its parts,
// and is CP437. Parts that do not exist exactly are looked up without regard to letter case.
std::filesystem::path HostPath(std::string_view dosName);

// The host directory a drive letter stands for, or an empty path for an unmapped drive.
std::filesystem::path DriveRoot(char driveLetter);
// The drive of the current directory: the mapped drive that holds it, else C.
char CurrentDrive();
// The current directory in DOS form, e.g. "C:\WORK\LABELS" (CP437).
std::string CurrentDosDirectory();
// A host path in DOS form on the drive that holds it (CP437); a path outside every mapped
// drive is shown on C: when C: is "/".
std::string DosNameOf(const std::filesystem::path& hostPath);
// The same for a host path the user named (a file on yal's command line): one outside every
// mapped drive gets a drive of its own for the run, the last letter from Z: down that no
// one maps, standing for the host's root "/" from now on (as YAL_DRIVE_<letter>, so the
// programs the workbench starts know it too).
std::string DosNameReaching(const std::filesystem::path& hostPath);
// A directory that must always be reached, such as the program directory: one outside every
// mapped drive becomes the root of a drive of its own, the last letter from Z: down that no
// one maps (as YAL_DRIVE_<letter>, so the programs the workbench starts know it too).
std::string DosNameOfDirectoryReaching(const std::filesystem::path& hostDirectory);

// Whether a DOS name can name a host file at all: every part within the host's limit for
// one name and the whole host path within its limit for a path. Names are never cut to
// fit, since a cut name can name another file.
bool FitsHostNameLimits(std::string_view dosName);

// A host file name (UTF-8) as the programs see it, and back.
std::string HostNameToDos(const std::string& hostName);
std::string DosNameToHost(std::string_view dosName);

}  // namespace yal::platform
