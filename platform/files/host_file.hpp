#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "platform/host_error.hpp"
#include "platform/result.hpp"

namespace yal::platform {

inline constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();

// Whole-file input and output by DOS name. Errors carry the DOS error number. Only a
// regular file is read (see OpenInput); one larger than maxBytes is refused with
// kFileTooLarge before it is read.
Result<std::string> ReadFileBytes(std::string_view dosName, std::size_t maxBytes = kAnySize);
// Creates the file anew (as DOS Rewrite does) and writes the bytes.
Status WriteFileBytes(std::string_view dosName, std::string_view bytes);
// Creates a file (empty, or with the bytes) only where none exists yet; an existing file, or
// a link standing at the name, is never touched (the error then says access denied). A
// file that cannot be written whole is removed again.
Status CreateNewFile(std::string_view dosName, std::string_view bytes = {});
// For files that must not be lost: the new content goes beside the old file first and is
// renamed over it only when it is complete (see SaveFileSafely).
Status ReplaceFileSafely(std::string_view dosName, std::string_view bytes);
Status RemoveFile(std::string_view dosName);
Status RenameFile(std::string_view fromDosName, std::string_view toDosName);
// Whether the name leads to a regular file (a symbolic link is followed): the check before
// a name is treated as a file to read or replace.
bool IsExistingFile(std::string_view dosName);
bool IsExistingDirectory(std::string_view dosName);
// Whether the file has the DOS read-only attribute: no write permission for anyone.
bool IsWriteProtected(std::string_view dosName);

}  // namespace yal::platform
