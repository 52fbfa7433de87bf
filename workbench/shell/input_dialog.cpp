/*
 * Runs a one-line input dialog whose text enters and leaves through the workbench state. The
 * caller puts the preset into InputBuffer before the call and afterwards reads InputAccepted
 * first, then InputBuffer.
 */
#include "workbench/shell/input_dialog.hpp"

#include <memory>

#include "tui/button.hpp"
#include "tui/dialog.hpp"
#include "tui/history.hpp"
#include "tui/input_line.hpp"
#include "tui/static_text.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

// The one-line input dialog titled by the prompt, its input line preset with the text.
std::unique_ptr<tui::Dialog> MakeInputDialog(std::string_view prompt, const std::string& preset) {
    auto dialog = std::make_unique<tui::Dialog>(tui::Rect(0, 0, 60, 9), std::string(prompt));
    dialog->options |= tui::ofCentered;
    // The dialog takes ownership; the plain pointer that comes back lets the label, the history
    // and the final Select refer to this input line.
    auto* input = dialog->Insert(
        std::make_unique<tui::InputLine>(tui::Rect(3, 3, 54, 4), static_cast<int>(WorkbenchState::InputBufferSize)));
    input->SetText(preset);
    dialog->Insert(std::make_unique<tui::Label>(tui::Rect(2, 2, 14, 3), "~E~ingabe", input));
    dialog->Insert(std::make_unique<tui::History>(tui::Rect(54, 3, 57, 4), input, InputHistoryId));
    dialog->Insert(std::make_unique<tui::Button>(tui::Rect(17, 6, 28, 8), "~O~k", cmOK, tui::bfDefault));
    dialog->Insert(std::make_unique<tui::Button>(tui::Rect(32, 6, 43, 8), "Abbruch", cmCancel, tui::bfNormal));
    input->Select();
    return dialog;
}

}  // namespace

void YalApplication::InputDialog(std::string_view prompt) {
    auto dialog = MakeInputDialog(prompt, state_.InputBuffer);
    // MakeInputDialog hands out the dialog alone, so its one input line is looked up again by
    // type.
    auto* input = dynamic_cast<tui::InputLine*>(dialog->FirstThat(
        [](tui::View* view) { return dynamic_cast<tui::InputLine*>(view) != nullptr; }));
    std::uint16_t result = ExecuteDialog(*dialog);
    state_.InputAccepted = false;
    // Any result but cmCancel counts as accepted. After a cancel InputBuffer still holds the
    // preset, so InputAccepted is what tells the two apart.
    if (result != cmCancel) {
        state_.InputAccepted = true;
        state_.SetInputBuffer(input->text());
    }
}

}  // namespace yal::workbench
