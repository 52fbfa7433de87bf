#pragma once

#include <string_view>

#include "platform/result.hpp"

namespace yal::platform {

// A second name for an existing file (a hard link): the file stays where it is and keeps
// its content under both names until one of them is replaced. A symbolic link is followed,
// so the new name is for the file it points to. Fails where the two names lie on different
// file systems or the file system has no links.
Status LinkFile(std::string_view existingDosName, std::string_view newDosName);

// Whether two names stand for the same file.
bool SameFile(std::string_view firstDosName, std::string_view secondDosName);

}  // namespace yal::platform
