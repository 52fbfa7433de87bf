/*
 * Splits a command tail into arguments in one pass; a quote that is never closed runs to the end
 * of the text.
 */
#include "platform/process/parameter_text.hpp"

namespace yal::platform {

std::vector<std::string> SplitParameters(std::string_view text) {
    std::vector<std::string> arguments;
    std::string word;
    // Tells an empty quoted argument from none: a "" b gives three arguments.
    bool inWord = false;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) arguments.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) arguments.push_back(word);
    return arguments;
}

}  // namespace yal::platform
