#pragma once

#include "platform/process/process.hpp"
#include "platform/result.hpp"

namespace yal::workbench {

class YalApplication;

// How the workbench gives way to a child program: clearScreen leaves the child an empty
// screen (else the workbench's last picture stays under it), returnPrompt waits for Enter
// after the child, so that its last output can be read; promptAfterFailure does so only
// when the child ended with an exit code other than 0, whose last words tell why.
struct StepAsideOptions {
    bool clearScreen = false;
    bool returnPrompt = false;
    bool promptAfterFailure = false;
};

// Brings the screen up to date, gives the terminal back, runs the child to its end and
// takes the terminal again, redrawing everything. The workbench's windows and texts stay
// in memory as they are; no swap file is needed. Windows whose file the child changed
// follow it (the reloadChangedWindows hook).
Result<int> RunAside(YalApplication& application, const platform::ChildProgram& child, StepAsideOptions options,
                     std::string_view textBefore = {});

}  // namespace yal::workbench
