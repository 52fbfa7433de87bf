/*
 * Holds the run's configuration values as globals, copies them to and from a Configuration as a
 * whole, and picks the application palette from them. A palette request combines the current
 * PaletteNumber with the display kind, so a new number takes effect at the next request.
 */
#include "workbench/shell/settings.hpp"

#include "workbench/shell/workbench_state.hpp"

namespace yal::workbench {

std::string PaletteNumber = "3";
std::string TitleSwitch = "titel";
std::string MacroFileName;
std::string LabelProgram;
std::string FileMask;
std::string PrinterPort;
std::string ViewerTop = "5";
PaletteSlots Palettes;

Configuration CurrentConfiguration() {
    // The values are matched by position, so their order must follow that of Configuration;
    // swapping two strings would still compile.
    return {PaletteNumber, TitleSwitch, ProgramDir, MacroFileName, LabelProgram, FileMask, PrinterPort, ViewerTop};
}

void AdoptConfiguration(const Configuration& configuration) {
    PaletteNumber = configuration.PaletteNumber;
    TitleSwitch = configuration.TitleSwitch;
    ProgramDir = configuration.ProgramDir;
    MacroFileName = configuration.MacroFileName;
    LabelProgram = configuration.LabelProgram;
    FileMask = configuration.FileMask;
    PrinterPort = configuration.PrinterPort;
    ViewerTop = configuration.ViewerTop;
}

// The framework and the palette slots each have their own enumeration, so values are mapped by
// name and not cast; colour is also the fallback.
DisplayKind PaletteDisplayKind(tui::DisplayKind kind) {
    switch (kind) {
        case tui::DisplayKind::BlackWhite: return DisplayKind::BlackWhite;
        case tui::DisplayKind::Monochrome: return DisplayKind::Monochrome;
        case tui::DisplayKind::Color: break;
    }
    return DisplayKind::Colour;
}

tui::DisplayKind FrameworkDisplayKind(DisplayKind kind) {
    switch (kind) {
        case DisplayKind::BlackWhite: return tui::DisplayKind::BlackWhite;
        case DisplayKind::Monochrome: return tui::DisplayKind::Monochrome;
        case DisplayKind::Colour: break;
    }
    return tui::DisplayKind::Color;
}

std::string_view WorkbenchPalette(tui::DisplayKind kind) {
    // A PaletteNumber other than "1" to "4" selects set 3 here.
    const PaletteBytes& bytes = Palettes.Get(PaletteSetNumber(PaletteNumber), PaletteDisplayKind(kind));
    // The view points into Palettes without copying, so bytes seen through it change when a colour
    // set is chosen.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace yal::workbench
