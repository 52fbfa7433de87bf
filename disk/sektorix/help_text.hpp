#pragma once

#include <string>
#include <vector>

namespace yal::sektorix {

// The short help of /? and of every error report, in code page 437: an empty line, the
// title and the description of every parameter.
std::vector<std::string> HelpText();

}  // namespace yal::sektorix
