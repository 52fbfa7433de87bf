#pragma once

#include <string>
#include <vector>

namespace yal::workbench {

class YalApplication;

inline constexpr const char* TitleOff = "titel aus";

// Everything before the event loop, in its order: configuration, screen, menus, disabled
// editor commands, clock, clipboard, the files of the command line (UTF-8 as the host gives
// them) or the desktop, the start-up notices and the defaults.
void StartWorkbench(YalApplication& application, const std::vector<std::string>& arguments);
// Start-up, then the event loop until the user quits; returns the exit code.
int RunWorkbench(YalApplication& application, const std::vector<std::string>& arguments);

}  // namespace yal::workbench
