#pragma once

#include <string>
#include <vector>

namespace yal::testing {

// Whether the text holds the part anywhere.
bool Contains(const std::string& text, const std::string& part);
// The lines of a text whose lines end with LF or CR LF; the last line end makes no empty line.
std::vector<std::string> Lines(const std::string& text);

}  // namespace yal::testing
