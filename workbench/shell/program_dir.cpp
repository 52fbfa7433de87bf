#include "workbench/shell/program_dir.hpp"

#include <cstdlib>

#include "platform/dos_path.hpp"
#include "platform/program_search.hpp"

namespace yal::workbench {

std::string ProgramDirOf(const std::filesystem::path& hostDirectory) {
    std::string dosName = platform::DosNameOf(hostDirectory);
    if (dosName.empty() || dosName.back() != '\\') dosName += '\\';
    return dosName;
}

std::string StartingProgramDir() {
    if (const char* home = std::getenv("YAL_HOME"); home && *home) return ProgramDirOf(home);
    return ProgramDirOf(platform::RunningProgramDirectory());
}

}  // namespace yal::workbench
