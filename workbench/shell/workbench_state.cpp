/*
 * Resets the option flags and fills the input line within its size.
 */
#include "workbench/shell/workbench_state.hpp"

namespace yal::workbench {

// The same values stand as member initialisers in the struct; change both together.
void WorkbenchState::SetInitialFlags() {
    ClearScreenOnRun = false;
    RedirectOutput = true;
    ReturnPrompt = false;
    Pins24 = true;
    UpperEight = true;
    MaskEditMode = false;
    DiskWriteEnabled = false;
}

// Keeps the first 80 characters of a longer text.
void WorkbenchState::SetInputBuffer(std::string_view text) {
    InputBuffer.assign(text.substr(0, InputBufferSize));
}

}  // namespace yal::workbench
