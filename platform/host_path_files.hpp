#pragma once

#include <string>
#include <string_view>

#include "platform/durability.hpp"
#include "platform/result.hpp"

namespace yal::platform {

// Files named by host paths (UTF-8, as a Linux user types them), for programs that are no
// DOS programs and see no drive letters. Errors carry the DOS error number and its text.

// The whole content of a regular file (a FIFO, device or directory is refused).
Result<std::string> ReadHostPath(const std::string& hostPath);
// Everything standard input holds, up to its end.
Result<std::string> ReadStandardInput();
// The file replaced as SaveHostFileSafely replaces it: complete or not at all. A missing
// directory is "path not found".
Status ReplaceHostPath(const std::string& hostPath, std::string_view bytes, Durability durability = Durability::Synced);

}  // namespace yal::platform
