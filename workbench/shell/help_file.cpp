/*
 * Resolves the help file to a name that exists at the time of the call.
 */
#include "workbench/shell/help_file.hpp"

#include "platform/files/host_file.hpp"
#include "platform/files/program_home.hpp"
#include "workbench/shell/program_dir.hpp"

namespace yal::workbench {

std::string LocateHelpFile() {
    if (platform::IsExistingFile(HelpFileName)) return HelpFileName;
    auto home = platform::ProgramHomeDirectory();
    if (!home) return {};
    // ProgramDirOf ends its result with a backslash, so the file name can follow without a
    // separator.
    std::string besideProgram = ProgramDirOf(*home) + HelpFileName;
    if (platform::IsExistingFile(besideProgram)) return besideProgram;
    return {};
}

}  // namespace yal::workbench
