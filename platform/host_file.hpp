#pragma once

#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace yal::platform {

// Whole-file input and output by DOS name. Errors carry the DOS error number.
Result<std::string> ReadFileBytes(std::string_view dosName);
// Creates the file anew (as DOS Rewrite does) and writes the bytes.
Status WriteFileBytes(std::string_view dosName, std::string_view bytes);
Status AppendFileBytes(std::string_view dosName, std::string_view bytes);
// Creates an empty file only where none exists yet; an existing file is never touched (the
// error then says access denied).
Status CreateNewFile(std::string_view dosName);
// For files that must not be lost: the new content goes beside the old file first and is
// renamed over it only when it is complete.
Status ReplaceFileSafely(std::string_view dosName, std::string_view bytes);
Status RemoveFile(std::string_view dosName);
Status RenameFile(std::string_view fromDosName, std::string_view toDosName);
bool IsExistingFile(std::string_view dosName);
bool IsExistingDirectory(std::string_view dosName);

}  // namespace yal::platform
