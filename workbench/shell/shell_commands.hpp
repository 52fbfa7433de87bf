#pragma once

#include <string_view>

namespace yal::workbench {

class YalApplication;

// The commands the application shell carries out itself: the About box, the option
// toggles, the line mode and the exit with its clean-up. (Tile and Cascade are the
// framework's application's own.)
void InstallShellCommands(YalApplication& application);

// Deletes the work files of the disk edit mode and the directory tree where they exist.
void DeleteWorkFiles(std::string_view programDir);

}  // namespace yal::workbench
