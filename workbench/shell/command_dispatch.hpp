#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>

namespace yal::workbench {

class YalApplication;

using CommandAction = std::function<void(YalApplication&)>;

// The application's command table: every command it names is consumed by the application
// after its action has run; a named command whose part has registered no action yet runs
// the fallback instead, so that no menu item or key does nothing. Commands it does not
// name are left for the focused window.
class CommandDispatch {
public:
    // A dispatch that names every command of the workbench's table, with no actions.
    CommandDispatch();

    // Sets the action of a command; a later registration replaces an earlier one. A command
    // the table does not name yet becomes named.
    void Register(std::uint16_t command, CommandAction action);
    bool Names(std::uint16_t command) const { return actions_.contains(command); }
    bool HasAction(std::uint16_t command) const;
    // What a named command without an action of its own does.
    void SetFallback(CommandAction fallback) { fallback_ = std::move(fallback); }
    // Runs the action of a named command and reports whether the command was consumed.
    bool Dispatch(std::uint16_t command, YalApplication& application) const;

private:
    std::map<std::uint16_t, CommandAction> actions_;
    CommandAction fallback_;
};

// The commands of the workbench's dispatch table.
std::span<const std::uint16_t> DispatchedCommands();

}  // namespace yal::workbench
