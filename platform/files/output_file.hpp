#pragma once

#include <string>

#include "platform/files/file_descriptor.hpp"
#include "platform/files/output_name.hpp"
#include "platform/result.hpp"

namespace yal::platform {

// Opens (and creates) an output file to be written in place, with the given extra open
// flags (O_TRUNC, O_APPEND, O_EXCL). The name is taken as OutputPath takes it for a file
// written in place: only a regular file is opened, reached by no other user's link, not
// write-protected and no further name of another user's file; it is checked again once
// open, and only then emptied (O_TRUNC), so that a name changed meanwhile loses nothing.
// With O_EXCL the file is made at the name itself, never at the end of a link there.
Result<FileDescriptor> OpenOutput(const std::string& hostPath, int flags);

// Opens what stands behind a printer port (a device, a FIFO or a file) for writing, as it
// is, without waiting: a FIFO that nobody reads fails at once (DOS error 21, not ready)
// instead of holding the program in its open; one with a reader is written to.
Result<FileDescriptor> OpenPortOutput(const std::string& hostPath, int flags);

}  // namespace yal::platform
