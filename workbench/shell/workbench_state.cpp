/*
 * Defines the state that the workbench's parts share as plain globals, which outlive any single
 * application object. SetInitialFlags resets the option flags and leaves the rest alone.
 */
#include "workbench/shell/workbench_state.hpp"

namespace yal::workbench {

std::string ProgramDir;
std::string InputBuffer;
bool InputAccepted = false;
SyntheticEventQueue EventQueue;
bool HelpActive = false;
std::string SelectedFile;

// These values are repeated in SetInitialFlags, so change both together.
bool ClearScreenOnRun = false;
bool RedirectOutput = true;
bool ReturnPrompt = false;
bool Pins24 = true;
bool UpperEight = true;
bool MaskEditMode = false;
bool DiskWriteEnabled = false;

void SetInitialFlags() {
    ClearScreenOnRun = false;
    RedirectOutput = true;
    ReturnPrompt = false;
    Pins24 = true;
    UpperEight = true;
    MaskEditMode = false;
    DiskWriteEnabled = false;
}

void SetInputBuffer(std::string_view text) {
    // Longer text is cut without notice: of 100 characters the first 80 stay.
    InputBuffer.assign(text.substr(0, InputBufferSize));
}

}  // namespace yal::workbench
