/*
 * Turns a key into the text of its macro. LookUpMacro reads the whole file and hands its bytes to
 * FindMacro, which takes the first line opening with the quoted key and expands its break marks.
 * Nothing is kept between calls, so an edited macro file counts from the next lookup.
 */
#include "workbench/macros/macro_file.hpp"

#include "common/text_lines.hpp"
#include "platform/files/host_file.hpp"

namespace yal::workbench {
namespace {

constexpr char kQuote = '"';
constexpr std::string_view kLineBreakMark = "#<";

// The length is tested first to keep the indexing inside the line. Exactly three characters pass
// too: the key is then defined with an empty text.
bool IsLineForKey(std::string_view line, char key) {
    return line.size() >= 3 && line[0] == kQuote && line[1] == key && line[2] == kQuote;
}

std::string WithLineBreaks(std::string_view text) {
    std::string expanded;
    expanded.reserve(text.size());
    // In "##<#" the first # is copied, "#<" at 1 becomes CR LF, and the last # finds no partner
    // and is copied: "#", CR LF, "#".
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, kLineBreakMark.size()) == kLineBreakMark) {
            expanded += "\r\n";
            at += kLineBreakMark.size();
        } else {
            expanded += text[at++];
        }
    }
    return expanded;
}

// DOS reports a name that is not there as file not found (2) or path not found (3).
bool IsMissing(int dosError) { return dosError == 2 || dosError == 3; }

}  // namespace

std::optional<std::string> FindMacro(std::string_view fileText, char key) {
    if (!IsMacroKey(static_cast<unsigned char>(key))) return std::nullopt;
    TextLineReader reader(fileText);
    std::string line;
    while (reader.Next(line))
        if (IsLineForKey(line, key)) return WithLineBreaks(std::string_view(line).substr(3));
    return std::nullopt;
}

std::string MacroFilePath(std::string_view programDir, std::string_view macroFileName) {
    std::string path(programDir);
    path += macroFileName.empty() ? DefaultMacroFileName : macroFileName;
    return path;
}

MacroLookup LookUpMacro(std::string_view macroFilePath, char key) {
    MacroLookup lookup;
    // Tested before the file is touched, so that Esc or Enter at the prompt does not create a
    // missing file.
    if (!IsMacroKey(static_cast<unsigned char>(key))) return lookup;
    auto bytes = platform::ReadFileBytes(macroFilePath);
    if (!bytes) {
        if (IsMissing(bytes.error().code)) {
            lookup.outcome = MacroLookup::Outcome::FileMissing;
            lookup.created = platform::CreateNewFile(macroFilePath).ok();
        } else {
            lookup.outcome = MacroLookup::Outcome::FileUnreadable;
            lookup.error = bytes.error().message;
        }
        return lookup;
    }
    if (auto text = FindMacro(*bytes, key)) {
        lookup.outcome = MacroLookup::Outcome::Found;
        lookup.text = std::move(*text);
    }
    return lookup;
}

}  // namespace yal::workbench
