#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace yal::workbench {

// A macro file holds one macro per line in the form "k"text: a double quote, the key, a
// double quote and the text up to the line end, in which "#<" stands for a line break.
// Lines of any other form are comments. The text editor's F9 reads MAKROS.MAK (or the file
// the configuration names), the printer codes read PRNTCODE.MAK; both live in ProgramDir.
inline constexpr std::string_view DefaultMacroFileName = "MAKROS.MAK";
// A line is read up to 255 characters, so a text holds at most 252.
inline constexpr std::size_t MaxMacroTextLength = 252;

// The keys a macro can be stored under: blank to tilde, upper and lower case apart.
constexpr bool IsMacroKey(unsigned char key) { return key >= 0x20 && key <= 0x7E; }

// The macro stored under key in the text of a macro file, with its "#<" turned into CR LF;
// the first line for the key counts. None when no line carries the key.
std::optional<std::string> FindMacro(std::string_view fileText, char key);

// The full DOS name of a macro file: ProgramDir (ending with a backslash) and the file's
// name; an empty name stands for MAKROS.MAK.
std::string MacroFilePath(std::string_view programDir, std::string_view macroFileName);

struct MacroLookup {
    enum class Outcome {
        Found,           // text holds the macro (it may be empty)
        NotDefined,      // no line for the key, or the key is no macro key
        FileMissing,     // the file did not exist; created tells whether it exists now, empty
        FileUnreadable,  // the file exists but cannot be read; it was left as it was
    };
    Outcome outcome = Outcome::NotDefined;
    std::string text;
    bool created = false;
    std::string error;  // why the file could not be read (CP437), for FileUnreadable
};

// Looks key up in the macro file of that DOS name. A file that does not exist is created
// empty, so that the user finds it to fill in; an existing file is never written.
MacroLookup LookUpMacro(std::string_view macroFilePath, char key);

}  // namespace yal::workbench
