#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/result.hpp"

namespace yal::platform {

// The DOS directory services by DOS name. Errors carry the DOS error number.
Status MakeDirectory(std::string_view dosName);
// Removes an empty directory only; a directory that still holds anything is refused.
Status RemoveDirectory(std::string_view dosName);
// Changes the current directory (and with it the current drive).
Status ChangeDirectory(std::string_view dosName);

// The free bytes of a mapped drive, or nothing when the drive is not mapped or its
// directory does not answer.
std::optional<std::uint64_t> FreeDiskSpace(char driveLetter);

// The DOS attributes of the name itself: a symbolic link is not followed and counts as a
// plain file (20h), so that nothing done to it reaches the file it points to. Nothing when
// the name leads nowhere.
std::optional<std::uint8_t> OwnAttributes(std::string_view dosName);
// How a file was protected before ClearReadOnly, to be put back when what it was cleared
// for did not happen.
struct FileProtection {
    unsigned mode = 0;
};
// Clears the read-only attribute of a regular file (gives its owner write permission) and
// tells how it was protected before; a symbolic link is never followed.
Result<FileProtection> ClearReadOnly(std::string_view dosName);
Status RestoreProtection(std::string_view dosName, FileProtection protection);

// Whether a DOS name is the current directory or the root of a drive.
bool IsCurrentDirectory(std::string_view dosName);
bool IsDriveRoot(std::string_view dosName);

}  // namespace yal::platform
