/*
 * Turns the parameters into switches, a drive letter and the bytes to search for. The parameters
 * are joined to one line, which a single pass reads from the left until the search text begins;
 * the rest is trimmed and, with /h, converted by HexPattern. A CommandLine starts out with the
 * outcome Help, so a return that sets no other outcome leads to the help pages.
 */
#include "disk/clustrax/command_line.hpp"

#include "common/hex_text.hpp"

namespace yal::clustrax {
namespace {

// Also keeps the pattern within the 255 bytes that PatternMatcher can count, as its state is a
// single byte.
constexpr std::size_t kLongestLine = 255;

std::string JoinedParameters(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) line += " " + argument;
    if (line.size() > kLongestLine) line.resize(kLongestLine);
    return line;
}

// False for a letter that is no option.
bool ApplyOption(char letter, Settings& settings) {
    switch (letter) {
        case 'H': settings.hexPattern = true; return true;
        case 'I': settings.statusLine = false; return true;
        case 'N': settings.noQuestion = true; return true;
        case 'U': settings.reportFree = true; return true;
        case 'B': settings.reportBad = true; return true;
        case 'S': settings.saveReports = true; return true;
        case 'Z': settings.noWait = true; return true;
        case 'A': settings.alarm = false; return true;
        default: return false;
    }
}

// The casts matter where char is signed: CP437 letters above 127 would be negative there and be
// cut off as if they were blanks.
std::string TrimmedText(const std::string& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 32) ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
    return text.substr(first, last - first);
}

char UpperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    std::string line = JoinedParameters(arguments);
    std::size_t at = 0;
    while (at < line.size()) {
        char c = line[at];
        if (c == ' ' || c == '\t') {
            ++at;
        } else if (c == '/' || c == '-') {
            // A "/" or "-" at the very end of the line yields a zero character, which is no option
            // and so brings up the help.
            char letter = at + 1 < line.size() ? UpperLetter(line[at + 1]) : '\0';
            if (!ApplyOption(letter, result.settings)) return result;  // the help pages
            at += 2;
        } else if (result.drive == 0) {
            char letter = UpperLetter(c);
            if (letter < 'A' || letter > 'Z') {
                result.outcome = CommandLineOutcome::NoDriveLetter;
                return result;
            }
            result.drive = letter;
            ++at;
            if (at < line.size() && line[at] == ':') ++at;
        } else {
            break;
        }
    }
    std::string text = TrimmedText(line.substr(at));
    // A missing drive or an empty text keeps the outcome Help, so a call without parameters ends
    // here too.
    if (result.drive == 0 || text.empty()) return result;
    result.outcome = CommandLineOutcome::Search;
    if (result.settings.hexPattern) {
        // HexPattern knows only the digits 0 to 9 and A to F, so "4a" has to become "4A" first;
        // otherwise the "a" would be passed over and the byte would be 04 instead of 4A.
        result.searchText = UpperCase(text);
        result.pattern = HexPattern(result.searchText);
    } else {
        result.searchText = text;
        result.pattern = text;
    }
    return result;
}

std::string HexPattern(const std::string& text) {
    std::string bytes;
    // For example "41424" gives the bytes 41, 42 and 04. A blank takes up a place in its pair, so
    // "41 42" is cut into "41", " 4" and "2" and gives 41, 04 and 02.
    for (std::size_t at = 0; at < text.size(); at += 2) {
        unsigned value = 0;
        for (char c : text.substr(at, 2)) {
            if (c >= '0' && c <= '9')
                value = value * 16 + static_cast<unsigned>(c - '0');
            else if (c >= 'A' && c <= 'F')
                value = value * 16 + static_cast<unsigned>(c - 'A' + 10);
        }
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

}  // namespace yal::clustrax
