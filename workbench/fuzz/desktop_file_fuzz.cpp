// YAL_EDIT.DSK lies in whatever directory yal starts in and may hold anything: every name
// it gives must be one line of the file's length, and a desktop saved must read back as
// the same names.

#include "common/text_lines.hpp"
#include "platform/testing/fuzz_driver.hpp"
#include "workbench/shell/desktop_file.hpp"

namespace {

using namespace yal::workbench;

void CheckDesktop(const std::string& input) {
    std::vector<std::string> names = ParseDesktopNames(input);
    for (const std::string& name : names) {
        if (name.empty()) yal::fuzz::Finding("an empty name");
        if (name.size() > kDesktopLineLength) yal::fuzz::Finding("name longer than a desktop line");
        if (name.find('\n') != std::string::npos) yal::fuzz::Finding("name with a line end");
    }
    if (ParseDesktopNames(yal::JoinTextLines(names)) != names) yal::fuzz::Finding("names written and read differ");
}

std::vector<std::string> Seeds() {
    return {"C:\\TEXTE\\BRIEF.TXT\r\n\r\nD:\\LABELS\\SERIE.LAB\r\n", "\n\n\nA\n", std::string(100, 'N') + "\r\n", ""};
}

std::vector<std::string> Tokens() {
    return {"\r\n", "\n", "\r", "C:\\", "\\", "..", "SERIE.LAB", std::string(1, '\0'), "\x1a", std::string(80, 'x')};
}

}  // namespace

YAL_FUZZ_MAIN(CheckDesktop, Seeds, Tokens)
