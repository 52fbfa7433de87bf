#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "workbench/shell/workbench_state.hpp"

namespace yal::workbench {

// A menu item whose right-hand text shows an option flag. The text is the state: choosing
// the item swaps the text for the other one of its pair and the flag follows the text.
struct OptionToggle {
    std::uint16_t command;
    std::string_view trueText;
    std::string_view falseText;
    bool WorkbenchState::*flag;  // the flag of the run's state
};

std::span<const OptionToggle> OptionToggles();
// The toggle of a command, or nullptr when the command toggles nothing.
const OptionToggle* FindOptionToggle(std::uint16_t command);
std::string_view ToggleText(const OptionToggle& toggle, bool state);
// The other text of the pair; a text that is neither counts as the false one, so the
// item turns on.
std::string_view OtherToggleText(const OptionToggle& toggle, std::string_view shown);

}  // namespace yal::workbench
