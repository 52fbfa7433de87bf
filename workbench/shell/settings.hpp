#pragma once

#include <string>
#include <string_view>

#include "tui/program.hpp"
#include "workbench/shell/config_file.hpp"
#include "workbench/shell/palettes.hpp"

namespace yal::workbench {

struct WorkbenchState;

// The state's configuration values as the configuration file holds them, and back
// (ProgramDir included).
Configuration CurrentConfiguration(const WorkbenchState& state);
void AdoptConfiguration(WorkbenchState& state, const Configuration& configuration);

// The application palette for the state's chosen set and the display kind.
std::string_view WorkbenchPalette(const WorkbenchState& state, tui::DisplayKind kind);
DisplayKind PaletteDisplayKind(tui::DisplayKind kind);
tui::DisplayKind FrameworkDisplayKind(DisplayKind kind);

}  // namespace yal::workbench
