#pragma once

#include <string>

#include "platform/result.hpp"

namespace yal::platform {

// How a writer puts its bytes under the name: a new file renamed over it, or into the file
// that is there (a print file, a command's output).
enum class OutputWrite { Replacing, InPlace };

// Where output under a name may go, the one rule every writer of the suite keeps, so that
// a name in a directory others may write to leads nowhere they chose:
// - a symbolic link at the name is followed only when it belongs to the running user or to
//   the owner of the directory it stands in (as the kernel's protected_symlinks does for
//   sticky directories); another user's link is refused, naming it;
// - an output is a regular file: a directory, FIFO or device under the name (also behind
//   a link) is refused, as is a write-protected file (the DOS read-only attribute, which
//   holds for root too);
// - written in place, a file that has further names and belongs to another user is refused
//   (a hard link planted to that user's file); a replacement splits such names anyway.
// Returns the host path the output is to be made at: the name itself, or the end of the
// links followed. A name with nothing under it is returned as it is.
Result<std::string> OutputPath(const std::string& hostPath, OutputWrite write);

}  // namespace yal::platform
