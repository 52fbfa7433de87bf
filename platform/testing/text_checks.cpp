/*
 * Small helpers for checks on text: a substring search and a split into lines.
 */
#include "platform/testing/text_checks.hpp"

#include <sstream>

namespace yal::testing {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // getline has taken the LF, so a CR LF ending leaves just its CR.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace yal::testing
