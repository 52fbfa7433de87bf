#pragma once

#include <string>
#include <vector>

namespace yal::workbench {

class YalApplication;

inline constexpr const char* TitleOff = "titel aus";

// Everything before the event loop, in its order: configuration, screen, menus, disabled
// editor commands, clock, clipboard, the files of the command line (UTF-8 as the host gives
// them) or the desktop, the texts kept by an ended run, the start-up notices and the
// defaults.
void StartWorkbench(YalApplication& application, const std::vector<std::string>& arguments);
// Start-up, then the event loop until the user quits; returns the exit code: 0, or after
// the system asked the workbench to end (its unsaved texts kept), 128 + the signal.
int RunWorkbench(YalApplication& application, const std::vector<std::string>& arguments);

}  // namespace yal::workbench
