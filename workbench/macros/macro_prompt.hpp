#pragma once

#include <cstdint>
#include <string_view>

namespace yal::tui {
class Program;
}

namespace yal::workbench {

// Shows the box that asks for a macro key (46 × 10, centred, untitled, not modal: what is
// awaited, the keys allowed from blank to tilde, the macro file's name), waits for one key straight from
// the keyboard and removes the box again; returns the key code (Esc when the input ended).
std::uint16_t WaitForMacroKey(tui::Program& program, std::string_view macroFileName);

}  // namespace yal::workbench
