#pragma once

#include <string>
#include <string_view>

#include "tui/program.hpp"
#include "workbench/shell/config_file.hpp"
#include "workbench/shell/palettes.hpp"

namespace yal::workbench {

// The configuration values for the run, under their names; ProgramDir is the shell's.
extern std::string PaletteNumber;
extern std::string TitleSwitch;
extern std::string MacroFileName;
extern std::string LabelProgram;
extern std::string FileMask;
extern std::string PrinterPort;
extern std::string ViewerTop;

// The palettes of the run, changed by choosing a colour set.
extern PaletteSlots Palettes;

// The values as the configuration file holds them, and back (ProgramDir included).
Configuration CurrentConfiguration();
void AdoptConfiguration(const Configuration& configuration);

// The application palette for the chosen set and the display kind.
std::string_view WorkbenchPalette(tui::DisplayKind kind);
DisplayKind PaletteDisplayKind(tui::DisplayKind kind);
tui::DisplayKind FrameworkDisplayKind(DisplayKind kind);

}  // namespace yal::workbench
