#include "workbench/shell/external_programs.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/cp437.hpp"
#include "platform/dos_path.hpp"
#include "tui/desktop.hpp"
#include "tui/message_box.hpp"
#include "tui/static_text.hpp"
#include "tui/window.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/program_start.hpp"
#include "workbench/shell/settings.hpp"
#include "workbench/shell/step_aside.hpp"
#include "workbench/shell/text_viewer.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {

std::string LastDosCommand;

namespace {

constexpr std::size_t kLastDosCommandLength = 255;

// A window that stands on the desktop while a child runs, removed when it ends.
class WaitWindow {
public:
    WaitWindow(YalApplication& application, const tui::Rect& bounds, bool centred, std::string title,
               const std::string& text)
        : application_(application) {
        if (application.desktop() == nullptr) return;
        auto window = std::make_unique<tui::Window>(bounds, std::move(title), tui::wnNoNumber);
        if (centred) window->options |= tui::ofCentered;
        window->flags = 0;
        tui::Rect inner = window->GetExtent();
        inner.Grow(-1, -1);
        window->Insert(std::make_unique<tui::StaticText>(inner, text));
        window_ = application.InsertWindow(std::move(window));
    }
    ~WaitWindow() {
        if (window_ != nullptr) application_.Dispose(window_->owner()->Remove(window_));
        application_.Invalidate();
    }
    WaitWindow(const WaitWindow&) = delete;
    WaitWindow& operator=(const WaitWindow&) = delete;

private:
    YalApplication& application_;
    tui::Window* window_ = nullptr;
};

StepAsideOptions ChildOptions() { return {ClearScreenOnRun, ReturnPrompt}; }

void ShowProgramError(std::string_view programName, std::string_view reason) {
    tui::MessageBox("\x03" + std::string(programName) + "\r\r\x03" + std::string(reason),
                    tui::mfError | tui::mfOKButton);
}

}  // namespace

ProgramRun RunProgram(YalApplication& application, std::string_view programName, std::string_view workingDirectory) {
    std::string parameters = InputBuffer;
    std::string name(programName);
    auto call = ProgramCall(name, parameters);
    if (!call) {
        ShowProgramError(name, "Falsche Eingabe oder Datei nicht gefunden !");
        return {};
    }
    if (!workingDirectory.empty()) call->workingDirectory = platform::HostPath(workingDirectory);
    Result<int> outcome = 0;
    {
        WaitWindow wait(application, tui::Rect(5, 3, 75, 17), false, "BITTE WARTEN !",
                        "\x03" + name + Cp437(" wird ausgeführt..."));
        outcome = RunAside(application, *call, ChildOptions());
    }
    if (!outcome) {
        ShowProgramError(name, outcome.error().message);
        return {};
    }
    return {true, *outcome};
}

void ShowProgramFailure(std::string_view programName, int exitCode) {
    ShowProgramError(programName, "endete mit dem Fehlercode " + std::to_string(exitCode) + " !");
}

void DosShell(YalApplication& application) {
    (void)RunAside(application, platform::InteractiveCommandProcessor(), {true, false},
                   Cp437("Tippen Sie EXIT wenn zurück zum Editor...\r\n"));
}

void DosCommand(YalApplication& application) {
    SetInputBuffer(LastDosCommand);
    application.InputDialog("DOS-Befehl und evtl. Parameter eingeben");
    if (!InputAccepted) return;
    LastDosCommand = InputBuffer.substr(0, kLastDosCommandLength);
    std::string command = LastDosCommand;
    {
        int desktopWidth = application.desktop() != nullptr ? application.desktop()->size().x : 80;
        int width = std::min(static_cast<int>(command.size()) + 20, desktopWidth);
        WaitWindow wait(application, tui::Rect(0, 0, width, 4), true, "Moment bitte..",
                        "\x03" + command + "\r\x03 ...");
        (void)RunAside(application, DosCommandCall(command, RedirectOutput), ChildOptions());
    }
    if (RedirectOutput) TextViewer(application, kDosCommandOutput, true, ViewerTop, ViewerText::HostOutput);
}

void InstallExternalPrograms(YalApplication& application) {
    LastDosCommand.clear();
    application.dispatch().Register(cmDosShell, DosShell);
    application.dispatch().Register(cmDosCommand, DosCommand);
}

}  // namespace yal::workbench
