#include "workbench/shell/desktop_file.hpp"

#include "common/text_lines.hpp"
#include "platform/files/host_file.hpp"

namespace yal::workbench {

std::vector<std::string> ParseDesktopNames(std::string_view bytes) {
    std::vector<std::string> names;
    for (std::string& line : SplitTextLines(bytes, kDesktopLineLength))
        if (!line.empty()) names.push_back(std::move(line));
    return names;
}

std::vector<std::string> LoadDesktopNames() {
    if (!platform::IsExistingFile(kDesktopFileName)) {
        // Only where nothing stands at the name: a link there, even one that leads nowhere,
        // never gets its target made.
        (void)platform::CreateNewFile(kDesktopFileName);
        return {};
    }
    auto bytes = platform::ReadFileBytes(kDesktopFileName);
    if (!bytes) return {};
    return ParseDesktopNames(*bytes);
}

Status SaveDesktop(const std::vector<std::string>& entries) {
    std::vector<std::string> lines;
    // A name of 70 characters is stored, and later reopened, as its first 64.
    for (const std::string& entry : entries) lines.push_back(entry.substr(0, kDesktopNameLength));
    return platform::ReplaceFileSafely(kDesktopFileName, JoinTextLines(lines));
}

Status ClearDesktop() { return platform::ReplaceFileSafely(kDesktopFileName, ""); }

}  // namespace yal::workbench
