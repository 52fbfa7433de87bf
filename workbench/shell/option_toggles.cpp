/*
 * Holds the one table that ties a toggle command to its two menu texts and its flag in the state.
 * A new toggle needs a row here and a menu item whose right-hand text is one of the pair.
 */
#include "workbench/shell/option_toggles.hpp"

#include <array>

#include "workbench/shell/commands.hpp"
#include "workbench/shell/workbench_state.hpp"

namespace yal::workbench {
namespace {

// The true text comes first. Both texts of a pair have the same length, so a swap does not change
// the item's width.
const std::array<OptionToggle, 7> kToggles = {{
    {cmToggleClearScreen, "[X]", "[ ]", &WorkbenchState::ClearScreenOnRun},
    {cmToggleRedirect, "[X]", "[ ]", &WorkbenchState::RedirectOutput},
    {cmToggleReturnPrompt, "[X]", "[ ]", &WorkbenchState::ReturnPrompt},
    {cmTogglePins, "[24]", "[ 9]", &WorkbenchState::Pins24},
    {cmToggleUpperEight, " oberen 8 ", "unteren 8 ", &WorkbenchState::UpperEight},
    {cmToggleEditMode, "Font", "Text", &WorkbenchState::MaskEditMode},
    {cmToggleDiskWrite, "LESEN+SCHREIBEN", "   NUR LESEN   ", &WorkbenchState::DiskWriteEnabled},
}};

}  // namespace

std::span<const OptionToggle> OptionToggles() { return kToggles; }

// The result points into the constant table and stays valid for the run; callers test it for
// nullptr.
const OptionToggle* FindOptionToggle(std::uint16_t command) {
    for (const OptionToggle& toggle : kToggles)
        if (toggle.command == command) return &toggle;
    return nullptr;
}

std::string_view ToggleText(const OptionToggle& toggle, bool state) {
    return state ? toggle.trueText : toggle.falseText;
}

std::string_view OtherToggleText(const OptionToggle& toggle, std::string_view shown) {
    return shown == toggle.trueText ? toggle.falseText : toggle.trueText;
}

}  // namespace yal::workbench
