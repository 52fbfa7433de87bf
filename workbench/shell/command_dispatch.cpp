/*
 * Maps command numbers to actions and decides whether the application consumes a command. The
 * constructor enters every command of the table with an empty action, and Register fills these in
 * later. Dispatch therefore tells a command that is named but has no action, which runs the
 * fallback, from one that is not named, which it hands back by returning false.
 */
#include "workbench/shell/command_dispatch.hpp"

#include <array>

#include "workbench/shell/commands.hpp"

namespace yal::workbench {
namespace {

// The array's type is deduced, so all entries, the framework's cmTile and cmCascade included, must
// be std::uint16_t.
constexpr std::array kDispatchedCommands = {
    cmTile, cmCascade, cmOpenFile, cmNewFile, cmFileManager, cmShowClipboard, cmAbout,
    cmCalculator, cmDosShell, cmToggleLines, cmCopySelected, cmDeleteSelected,
    cmPrintSelected, cmSaveDesktop, cmLoadDesktop, cmClearDesktop, cmSaveConfig,
    cmLoadPrinterPresets, cmToggleClearScreen, cmToggleRedirect, cmToggleReturnPrompt,
    cmTogglePins, cmToggleUpperEight, cmToggleEditMode, cmToggleDiskWrite, cmMacroFile,
    cmFileMask, cmDiskRead, cmDiskWrite, cmDiskInfo, cmExit, cmFontMask, cmFontConvert,
    cmFontSend, cmPrinterInit, cmPrinterPort, cmLinkCharset, cmAsciiCode, cmPrinterCode,
    cmTextMacro, cmAsciiTable, cmSerialPrint, cmReprint, cmTestPrint, cmNewLabel,
    cmPartNumber, cmDosCommand, cmPrinterPresets, cmDbaseConvert, cmPalette1, cmPalette2,
    cmPalette3, cmPalette4,
};

}  // namespace

std::span<const std::uint16_t> DispatchedCommands() { return kDispatchedCommands; }

CommandDispatch::CommandDispatch() {
    for (std::uint16_t command : kDispatchedCommands) actions_.emplace(command, CommandAction{});
}

void CommandDispatch::Register(std::uint16_t command, CommandAction action) {
    actions_[command] = std::move(action);
}

// An empty std::function counts as no action, so a command that is merely named gives false here
// while Names gives true.
bool CommandDispatch::HasAction(std::uint16_t command) const {
    auto found = actions_.find(command);
    return found != actions_.end() && static_cast<bool>(found->second);
}

// A named command is consumed even when neither an action nor a fallback is set. An action must
// not register its own command anew while it runs, as that would overwrite the function being
// called.
bool CommandDispatch::Dispatch(std::uint16_t command, YalApplication& application) const {
    auto found = actions_.find(command);
    if (found == actions_.end()) return false;
    if (found->second)
        found->second(application);
    else if (fallback_)
        fallback_(application);
    return true;
}

}  // namespace yal::workbench
