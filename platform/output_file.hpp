#pragma once

#include <string>

#include "platform/file_descriptor.hpp"
#include "platform/result.hpp"

namespace yal::platform {

// Opens (and creates) a file for writing with the given extra open flags (O_TRUNC,
// O_APPEND) without waiting: a FIFO that nobody reads fails at once (DOS error 21, not
// ready) instead of holding the program in its open; one with a reader is written to.
Result<FileDescriptor> OpenOutput(const std::string& hostPath, int flags);

}  // namespace yal::platform
