#pragma once

#include <string_view>

namespace yal::platform {

// Whether two names stand for the same file.
bool SameFile(std::string_view firstDosName, std::string_view secondDosName);

}  // namespace yal::platform
