/*
 * Connects the configuration file to the running workbench. InstallConfigurationCommands hands two
 * functions to the start-up hooks and registers the commands for saving, for the file mask and for
 * the four palettes. The functions share no data of their own: they work on the application's
 * state, and CurrentConfiguration and AdoptConfiguration carry the settings between it and a
 * Configuration.
 */
#include "workbench/shell/config_commands.hpp"

#include "workbench/shell/commands.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/menu_path.hpp"
#include "workbench/shell/program_dir.hpp"
#include "workbench/shell/settings.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

constexpr std::uint16_t kFileMaskHelp = 65;

// A configuration file that exists but cannot be read leaves the settings a missing file
// that cannot be created leaves; the file itself is not touched.
std::string LoadAtStartup(YalApplication& application) {
    // A directory already in the state wins over the one found by StartingProgramDir.
    std::string start = application.state().ProgramDir;
    if (start.empty()) start = StartingProgramDir();
    // The file keeps only the number of the palette set, so the slots themselves start fresh.
    application.state().Palettes = PaletteSlots{};
    Result<Configuration> loaded = LoadConfiguration(start);
    AdoptConfiguration(application.state(), loaded ? *loaded : BareConfiguration(start));
    application.displayKind = FrameworkDisplayKind(CurrentDisplayKind());
    return application.state().TitleSwitch;
}

// Takes the settings out of the state, fills the empty ones among mask, printer port and label
// program, and puts them back; values the file gave stay.
void SetDefaults(YalApplication& application) {
    Configuration configuration = CurrentConfiguration(application.state());
    ApplyStartupDefaults(configuration);
    AdoptConfiguration(application.state(), configuration);
}

void SaveConfig(YalApplication& application) {
    if (Status saved = SaveConfiguration(CurrentConfiguration(application.state())); !saved)
        ShowAccessDenied(application, saved.error());
}

void EditFileMask(YalApplication& application) {
    application.state().SetInputBuffer(application.state().FileMask);
    application.helpCtx = kFileMaskHelp;
    application.InputDialog("Dateinamenerweiterung vorgeben (*.*, *.TXT usw.)");
    application.helpCtx = 0;
    if (application.state().InputAccepted) application.state().FileMask = application.state().InputBuffer;
    if (application.state().FileMask.empty()) application.state().FileMask = "*.???";
    application.state().InputBuffer.clear();
}

void ChoosePalette(YalApplication& application, int set) {
    // Must come before PaletteNumber is overwritten, because the call is also given the number of
    // the set in use until now.
    application.state().Palettes.ChooseColourSet(set, PaletteSetNumber(application.state().PaletteNumber), PaletteDisplayKind(application.displayKind));
    application.state().PaletteNumber = std::string(1, static_cast<char>('0' + set));
    application.Invalidate();
    application.Redraw();
    ReopenMenu(application);
}

}  // namespace

void InstallConfigurationCommands(YalApplication& application) {
    StartupHooks& hooks = application.startupHooks();
    hooks.loadConfiguration = LoadAtStartup;
    hooks.setDefaults = SetDefaults;
    CommandDispatch& dispatch = application.dispatch();
    dispatch.Register(cmSaveConfig, SaveConfig);
    dispatch.Register(cmFileMask, EditFileMask);
    const std::uint16_t palettes[] = {cmPalette1, cmPalette2, cmPalette3, cmPalette4};
    // The set is captured by value, so each action keeps its own number: cmPalette3 is palettes[2]
    // and calls ChoosePalette with 3.
    for (int set = 1; set <= 4; ++set)
        dispatch.Register(palettes[set - 1], [set](YalApplication& app) { ChoosePalette(app, set); });
}

}  // namespace yal::workbench
