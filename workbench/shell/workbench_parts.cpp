/*
 * Passes the application on to InstallShellCommands, the one installer called here.
 */
#include "workbench/shell/workbench_parts.hpp"

#include "workbench/shell/shell_commands.hpp"

namespace yal::workbench {

void InstallWorkbenchParts(YalApplication& application) {
    InstallShellCommands(application);
}

}  // namespace yal::workbench
