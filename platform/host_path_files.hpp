#pragma once

#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace yal::platform {

// Files named by host paths (UTF-8, as a Linux user types them), for programs that are no
// DOS programs and see no drive letters. Errors carry the DOS error number and its text.

// The whole content of a file, a pipe or a device; a directory is refused.
Result<std::string> ReadHostPath(const std::string& hostPath);
// Everything standard input holds, up to its end.
Result<std::string> ReadStandardInput();
// Writes the file under a unique name beside its target and renames it into place when it
// is complete, so a reader never sees half a file and a failed write leaves the old one.
// A symbolic link is followed, so the link stays; an existing file keeps its permissions.
Status ReplaceHostPath(const std::string& hostPath, std::string_view bytes);

}  // namespace yal::platform
