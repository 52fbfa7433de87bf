#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.hpp"
#include "platform/terminal/terminal.hpp"
#include "tui/program.hpp"
#include "workbench/shell/command_dispatch.hpp"
#include "workbench/shell/line_mode_terminal.hpp"
#include "workbench/shell/part_hooks.hpp"
#include "workbench/shell/part_state.hpp"
#include "workbench/shell/startup_hooks.hpp"
#include "workbench/shell/workbench_state.hpp"

namespace yal::workbench {

class ClockView;

// The terminal in its line mode, made before the program that draws on it.
struct LineModeTerminalHolder {
    explicit LineModeTerminalHolder(platform::Terminal& terminal) : lineModeTerminal(terminal) {}
    LineModeTerminal lineModeTerminal;
};

// The workbench's one application object: menu bar, status line and clock, the event fetch
// that feeds the synthetic events first, and the command dispatch.
class YalApplication : private LineModeTerminalHolder, private PartStateHolder, public tui::Application {
public:
    YalApplication(platform::Terminal& terminal, platform::Clock& clock);
    ~YalApplication() override;

    void GetEvent(tui::Event& event) override;
    // The colour set of the configuration for the display kind.
    std::string_view GetPalette() const override;
    void HandleEvent(tui::Event& event) override;
    void Idle() override;
    std::unique_ptr<tui::MenuBar> InitMenuBar(tui::Rect bounds) override;
    std::unique_ptr<tui::StatusLine> InitStatusLine(tui::Rect bounds) override;
    void OutOfMemory() override;

    // The one-line input dialog on the state's InputBuffer; sets its InputAccepted.
    virtual void InputDialog(std::string_view prompt);

    // Where the parts of the workbench hook in: the actions of their commands, their
    // start-up steps and what the shell's own commands ask of them. The application installs
    // only the shell's own commands; the program that joins the parts installs the rest.
    CommandDispatch& dispatch() { return dispatch_; }
    StartupHooks& startupHooks() { return startupHooks_; }
    PartHooks& partHooks() { return partHooks_; }
    // The state of the run: the option flags, the synthetic events, the help window's flag.
    WorkbenchState& state() { return state_; }
    const WorkbenchState& state() const { return state_; }
    LineModeTerminal& lineMode() { return lineModeTerminal; }
    // A part's state for the run, made fresh and owned by the application.
    template <class State>
    State& AddPartState() {
        auto state = std::make_unique<State>();
        State& added = *state;
        states.push_back(std::move(state));
        return added;
    }
    // Every part's state, in the order the parts were installed, for the tests that look
    // into one.
    const std::vector<std::unique_ptr<PartState>>& partStates() const { return states; }
    // Inserts the clock at the right end of the top row (start-up).
    void InsertClock();
    // Hands a command to the event loop to run next, before any input.
    void PostCommand(std::uint16_t command);

    // Shows the help window for a help file and a help context; returns false when the
    // file could not be read. InstallHelpViewer puts the framework's help window here; tests
    // put their own.
    std::function<bool(YalApplication&, const std::string& helpFile, std::uint16_t context)> helpViewer;
    // Locates the help file and shows the topic of a help context while the state's
    // HelpActive is set;
    // without a help file that the viewer can read, the box "Hilfe-Datei nicht gefunden.".
    void ShowHelpTopic(std::uint16_t context);

private:
    void EnableWindowArranging();

    platform::Clock& clockSource_;
    ClockView* clock_ = nullptr;
    CommandDispatch dispatch_;
    StartupHooks startupHooks_;
    PartHooks partHooks_;
    WorkbenchState state_;
};

}  // namespace yal::workbench
