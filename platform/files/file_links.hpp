#pragma once

#include <cstdint>
#include <string_view>

namespace yal::platform {

// Whether two names stand for the same file.
bool SameFile(std::string_view firstDosName, std::string_view secondDosName);
// How many names (hard links) the file a name leads to has; 0 when it leads to none.
std::uint64_t NameCount(std::string_view dosName);

}  // namespace yal::platform
