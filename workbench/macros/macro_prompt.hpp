#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace yal::tui {
class Program;
}

namespace yal::workbench {

// The text of the box that waits for a macro key: what is awaited, the keys allowed (blank
// to tilde in three lines) and the macro file's name; every line centred.
std::string MacroPromptText(std::string_view macroFileName);

// Shows the box (46 × 10, centred, untitled, not modal), waits for one key straight from
// the keyboard and removes the box again; returns the key code (Esc when the input ended).
std::uint16_t WaitForMacroKey(tui::Program& program, std::string_view macroFileName);

}  // namespace yal::workbench
