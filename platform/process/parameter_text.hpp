#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace yal::platform {

// The arguments a started program sees in a parameter text, as a DOS program read its
// command tail: words separated by blanks and tabs. A part in double quotes keeps its
// blanks (the quotes themselves are dropped), so a host file name with a blank can be
// passed. Nothing else has a meaning: ";", "$", "`", ">" and "|" are ordinary characters
// of the word they stand in.
std::vector<std::string> SplitParameters(std::string_view text);

}  // namespace yal::platform
