#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "workbench/shell/event_queue.hpp"
#include "workbench/shell/palettes.hpp"

namespace yal::workbench {

// The state of the run that the application owns (YalApplication::state()) and hands to
// what needs it. The option flags are never stored: every run starts with their initial
// values.
struct WorkbenchState {
    SyntheticEventQueue EventQueue;
    bool HelpActive = false;  // a help window is open

    bool ClearScreenOnRun = false;
    bool RedirectOutput = true;
    bool ReturnPrompt = false;
    bool Pins24 = true;
    bool UpperEight = true;
    bool MaskEditMode = false;
    bool DiskWriteEnabled = false;

    static constexpr std::size_t InputBufferSize = 80;
    std::string InputBuffer;  // what the InputDialog edits, up to 80 characters
    bool InputAccepted = false;  // the last InputDialog was not cancelled
    std::string SelectedFile;    // picked in the file manager for copy, delete or print
    std::string LastDosCommand;  // offered again at the next prompt (up to 255 characters)
    std::string CopyTarget;      // the target last typed in the file manager's copy dialog
    std::string PendingInsertText;  // what the next cmInsertText inserts into the focused editor
    // The most entries a file dialog lists; beyond it the dialog warns "Zu viele Dateien."
    // and lists what it read. Tests lower it.
    std::size_t FileDialogEntryLimit = 50000;

    // The configuration values for the run, under their names. ProgramDir is found at
    // start-up and may be moved by the configuration; everything the workbench keeps of
    // its own (configuration, presets, macros, work files, tree cache) lives there.
    std::string PaletteNumber = "3";
    std::string TitleSwitch = "titel";
    std::string ProgramDir;  // DOS form, ends with a backslash
    std::string MacroFileName;
    std::string LabelProgram;
    std::string FileMask;
    std::string PrinterPort;
    std::string ViewerTop = "5";
    // The palettes of the run, changed by choosing a colour set.
    PaletteSlots Palettes;

    // Gives the seven option flags their start values.
    void SetInitialFlags();
    // Sets InputBuffer, cut at its size, for actions that fill it themselves.
    void SetInputBuffer(std::string_view text);
};

}  // namespace yal::workbench
