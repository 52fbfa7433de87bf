#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "workbench/shell/event_queue.hpp"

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

    // Gives the seven option flags their start values.
    void SetInitialFlags();
};

// The state the whole workbench still shares for the run as variables of its own.
inline constexpr std::size_t InputBufferSize = 80;

extern std::string ProgramDir;    // DOS form, ends with a backslash
extern std::string InputBuffer;   // what the InputDialog edits, up to 80 characters
extern bool InputAccepted;        // the last InputDialog was not cancelled
extern std::string SelectedFile;  // picked in the file manager for copy, delete or print
// Sets InputBuffer, cut at its size, for actions that fill it themselves.
void SetInputBuffer(std::string_view text);

}  // namespace yal::workbench
