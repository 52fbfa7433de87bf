#include "workbench/shell/program_dir.hpp"

#include "platform/cp437.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/program_home.hpp"

namespace yal::workbench {

std::string ProgramDirOf(const std::filesystem::path& hostDirectory) {
    std::string dosName = platform::DosNameOfDirectoryReaching(hostDirectory);
    if (dosName.empty() || dosName.back() != '\\') dosName += '\\';
    return dosName;
}

std::string StartingProgramDir() {
    // The start refuses a program directory that is not the user's own (see
    // ProgramHomeStartProblem), so by now there is one.
    auto home = platform::ProgramHomeDirectory();
    return home ? ProgramDirOf(*home) : std::string();
}

std::optional<std::string> ProgramHomeStartProblem() {
    auto home = platform::ProgramHomeDirectory();
    if (home) return std::nullopt;
    return Cp437ToUtf8(home.error().message);
}

}  // namespace yal::workbench
