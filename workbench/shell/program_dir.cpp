#include "workbench/shell/program_dir.hpp"

#include "platform/dos_path.hpp"
#include "platform/program_home.hpp"

namespace yal::workbench {

std::string ProgramDirOf(const std::filesystem::path& hostDirectory) {
    std::string dosName = platform::DosNameOfDirectoryReaching(hostDirectory);
    if (dosName.empty() || dosName.back() != '\\') dosName += '\\';
    return dosName;
}

std::string StartingProgramDir() { return ProgramDirOf(platform::ProgramHomeDirectory()); }

}  // namespace yal::workbench
