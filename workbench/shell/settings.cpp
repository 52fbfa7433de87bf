/*
 * Carries the saved settings between the run's state and a Configuration, and picks the palette
 * bytes for the framework. The workbench and the framework each have their own display kind type,
 * so the palette lookup translates between them.
 */
#include "workbench/shell/settings.hpp"

#include "workbench/shell/workbench_state.hpp"

namespace yal::workbench {

// The values are matched by position, so their order has to follow the members of Configuration.
Configuration CurrentConfiguration(const WorkbenchState& state) {
    return {state.PaletteNumber, state.TitleSwitch,  state.ProgramDir,  state.MacroFileName,
            state.LabelProgram,  state.FileMask,     state.PrinterPort, state.ViewerTop};
}

// Covers the same eight settings as CurrentConfiguration; one added there but not here would be
// saved without being adopted again.
void AdoptConfiguration(WorkbenchState& state, const Configuration& configuration) {
    state.PaletteNumber = configuration.PaletteNumber;
    state.TitleSwitch = configuration.TitleSwitch;
    state.ProgramDir = configuration.ProgramDir;
    state.MacroFileName = configuration.MacroFileName;
    state.LabelProgram = configuration.LabelProgram;
    state.FileMask = configuration.FileMask;
    state.PrinterPort = configuration.PrinterPort;
    state.ViewerTop = configuration.ViewerTop;
}

// Colour is also the result for a value outside the enumeration.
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

// The view refers to the palette slot without copying it, so the state must outlive it. A
// PaletteNumber such as "7" selects set 3.
std::string_view WorkbenchPalette(const WorkbenchState& state, tui::DisplayKind kind) {
    const PaletteBytes& bytes = state.Palettes.Get(PaletteSetNumber(state.PaletteNumber), PaletteDisplayKind(kind));
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace yal::workbench
