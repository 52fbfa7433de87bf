#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "workbench/shell/event_queue.hpp"

namespace yal::workbench {

// The state the whole workbench shares for the run. The option flags are never stored:
// every run starts with their initial values.
inline constexpr std::size_t InputBufferSize = 80;

extern std::string ProgramDir;    // DOS form, ends with a backslash
extern std::string InputBuffer;   // what the InputDialog edits, up to 80 characters
extern bool InputAccepted;        // the last InputDialog was not cancelled
extern SyntheticEventQueue EventQueue;
extern bool HelpActive;           // a help window is open
extern std::string SelectedFile;  // picked in the file manager for copy, delete or print

extern bool ClearScreenOnRun;
extern bool RedirectOutput;
extern bool ReturnPrompt;
extern bool Pins24;
extern bool UpperEight;
extern bool MaskEditMode;
extern bool DiskWriteEnabled;

// Gives the seven option flags their start values.
void SetInitialFlags();
// Sets InputBuffer, cut at its size, for actions that fill it themselves.
void SetInputBuffer(std::string_view text);

}  // namespace yal::workbench
