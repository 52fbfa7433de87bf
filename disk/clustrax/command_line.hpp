#pragma once

#include <string>
#include <vector>

namespace yal::clustrax {

struct Settings {
    bool hexPattern = false;   // /h
    bool statusLine = true;    // /i switches it off
    bool noQuestion = false;   // /n
    bool reportFree = false;   // /u
    bool reportBad = false;    // /b
    bool saveReports = false;  // /s
    bool noWait = false;       // /z
    bool alarm = true;         // /a switches it off
};

enum class CommandLineOutcome { Search, Help, NoDriveLetter };

struct CommandLine {
    CommandLineOutcome outcome = CommandLineOutcome::Help;
    Settings settings;
    char drive = 0;           // 'A' … 'Z'
    std::string searchText;   // as the reports show it: upper-cased with /h
    std::string pattern;      // the bytes searched for, 1 to 255
};

// Options come first (in any order, "/" or "-" and a letter), then the drive letter with
// an optional ":", then the search text to the end of the line. The parameters are joined
// with one blank each, so a run of blanks in the text becomes one.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The bytes of a /h text: the text is cut into pairs from the left, each pair gives one
// byte from its hexadecimal digits (other characters are passed over), and a single last
// character gives a byte of its own. The text is upper-case already.
std::string HexPattern(const std::string& upperCaseText);

}  // namespace yal::clustrax
