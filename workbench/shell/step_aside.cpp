#include "workbench/shell/step_aside.hpp"

#include "platform/cp437.hpp"
#include "platform/process/processes.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

// What stays on the workbench's screen while the child runs: its last picture, or nothing.
// The cursor goes to the start of the last line but one, so that the line end that closes
// the picture leaves the child the last line. The child writes on the workbench's own
// screen, never on the one the user had before the workbench started.
void LeavePicture(platform::Terminal& terminal, const platform::CellScreen& shown, bool clearScreen) {
    platform::CellScreen picture = clearScreen ? platform::CellScreen(shown.width(), shown.height()) : shown;
    picture.cursorColumn = 0;
    picture.cursorRow = clearScreen ? 0 : std::max(0, picture.height() - 2);
    picture.cursorShape = platform::CursorShape::Underline;
    terminal.Start(platform::TerminalMode::ConsoleProgram);
    terminal.Present(picture);
    terminal.StepAside();
}

}  // namespace

Result<int> RunAside(YalApplication& application, const platform::ChildProgram& child, StepAsideOptions options,
                     std::string_view textBefore) {
    application.Redraw();
    application.Suspend();
    LeavePicture(application.terminal(), application.screen(), options.clearScreen);
    platform::Processes& processes = platform::CurrentProcesses();
    if (!textBefore.empty()) processes.WriteText(textBefore);
    Result<int> outcome = processes.Run(child);
    bool failed = outcome && *outcome != 0;
    if (options.returnPrompt || (options.promptAfterFailure && failed)) {
        processes.WriteText(Cp437("zurück zum Programm mit RETURN <─┘ ..."));
        processes.WaitForEnter();
    }
    application.Resume();
    if (auto& reload = application.partHooks().reloadChangedWindows) reload(application);
    return outcome;
}

}  // namespace yal::workbench
