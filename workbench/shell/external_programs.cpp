/*
 * Runs other programs from the workbench: the suite's own through RunProgram, a single DOS command
 * through DosCommand and an interactive command processor through DosShell. All three hand a
 * prepared call to RunAside, with options that say how the screen is treated. RunProgram reports
 * start errors in a box itself and returns the exit code, which the caller may pass to
 * ShowProgramFailure.
 */
#include "workbench/shell/external_programs.hpp"

#include <memory>
#include <string>

#include "platform/cp437.hpp"
#include "platform/files/dos_path.hpp"
#include "tui/message_box.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/program_start.hpp"
#include "workbench/shell/settings.hpp"
#include "workbench/shell/step_aside.hpp"
#include "workbench/shell/text_viewer.hpp"
#include "workbench/shell/wait_window.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

constexpr std::uint16_t kDosCommandHelp = 73;

constexpr std::size_t kLastDosCommandLength = 255;

// The first two flags follow the state at the time of the run. The last one, which holds a failed
// program's output on the screen, stays off for DOS commands.
StepAsideOptions ChildOptions(const WorkbenchState& state) { return {state.ClearScreenOnRun, state.ReturnPrompt, false}; }

// One of the suite's programs that fails says why in its last lines, which the box after it
// would cover: they stay on the screen until Enter.
StepAsideOptions ProgramOptions(const WorkbenchState& state) { return {state.ClearScreenOnRun, state.ReturnPrompt, true}; }

// Puts the name and the reason on centred lines with an empty one between. Further lines in the
// reason must bring their own \x03 to be centred.
void ShowProgramError(tui::ViewHost& host, std::string_view programName, std::string_view reason) {
    tui::MessageBox(host, "\x03" + std::string(programName) + "\r\r\x03" + std::string(reason),
                    tui::mfError | tui::mfOKButton);
}

}  // namespace

ProgramRun RunProgram(YalApplication& application, std::string_view programName, std::string_view parameterLine,
                      std::string_view workingDirectory) {
    std::string name(programName);
    auto call = ProgramCall(name, parameterLine);
    // Nothing has been started or drawn yet, so the box is all that happens and the result says
    // not started.
    if (!call) {
        ShowProgramError(application, name, "Falsche Eingabe oder Datei nicht gefunden !");
        return {};
    }
    if (!workingDirectory.empty()) call->workingDirectory = platform::HostPath(workingDirectory);
    // Declared outside the block because the result is needed after the wait window is gone;
    // RunAside overwrites the 0.
    Result<int> outcome = 0;
    {
        // The block ends the window's life before an error box can open.
        WaitWindow wait(application, tui::Rect(5, 3, 75, 17), false, "BITTE WARTEN !",
                        "\x03" + name + Cp437(" wird ausgeführt..."));
        outcome = RunAside(application, *call, ProgramOptions(application.state()));
    }
    if (!outcome) {
        ShowProgramError(application, name, outcome.error().message);
        return {};
    }
    // Started does not mean successful: exit code 3 gives {true, 3}, for which Succeeded is false
    // and no box has been shown here.
    return {true, *outcome};
}

void ShowProgramFailure(tui::ViewHost& host, std::string_view programName, int exitCode, std::string_view meaning) {
    std::string text = "endete mit dem Fehlercode " + std::to_string(exitCode) + " !";
    if (!meaning.empty()) text += "\r\x03" + std::string(meaning);
    ShowProgramError(host, programName, text);
}

// Its options are fixed and ignore the state: the screen is cleared and there is no prompt on
// return.
void DosShell(YalApplication& application) {
    (void)RunAside(application, platform::InteractiveCommandProcessor(), {true, false},
                   Cp437("Tippen Sie EXIT wenn zurück zum Editor...\r\n"));
}

void DosCommand(YalApplication& application) {
    // A reference into the state, so the command entered here is offered again next time.
    // Cancelling returns before it is changed.
    std::string& lastCommand = application.state().LastDosCommand;
    application.state().SetInputBuffer(lastCommand);
    application.helpCtx = kDosCommandHelp;
    application.InputDialog("DOS-Befehl und evtl. Parameter eingeben");
    application.helpCtx = 0;
    if (!application.state().InputAccepted) return;
    lastCommand = application.state().InputBuffer.substr(0, kLastDosCommandLength);
    std::string command = lastCommand;
    {
        // The window grows with the command: "DIR" has 3 characters and gives a width of 23.
        int width = static_cast<int>(command.size()) + 20;
        WaitWindow wait(application, tui::Rect(0, 0, width, 4), true, "Moment bitte..",
                        "\x03" + command + "\r\x03 ...");
        (void)RunAside(application, DosCommandCall(command, application.state().RedirectOutput),
                       ChildOptions(application.state()));
    }
    // Opened after the block, when the command has finished and the wait window is gone.
    if (application.state().RedirectOutput) TextViewer(application, kDosCommandOutput, true, application.state().ViewerTop, ViewerText::HostOutput);
}

void InstallExternalPrograms(YalApplication& application) {
    application.dispatch().Register(cmDosShell, DosShell);
    application.dispatch().Register(cmDosCommand, DosCommand);
}

}  // namespace yal::workbench
