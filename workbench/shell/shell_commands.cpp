#include "workbench/shell/shell_commands.hpp"

#include <string>

#include "platform/files/host_file.hpp"
#include "workbench/shell/about_box.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/menu_path.hpp"
#include "workbench/shell/option_toggles.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {

// SEKTORIX.BAK is the editor's backup of the sector work file: a copy of disk sectors that
// nobody needs once the work file itself is gone.
void DeleteWorkFiles(std::string_view programDir) {
    for (const char* name : {"SEKTORIX.DAT", "SEKTORIX.BAK", "WUX_TREE.INI"}) {
        std::string path = std::string(programDir) + name;
        if (platform::IsExistingFile(path)) (void)platform::RemoveFile(path);
    }
}

namespace {

void ToggleLines(YalApplication& application) {
    // The switch comes first because SmallFont looks at the resulting row count. On a terminal of
    // 25 rows or fewer it is false in both modes.
    application.lineMode().ToggleLines();
    application.SetShadowForSmallFont(application.lineMode().SmallFont());
}

void Exit(YalApplication& application) {
    DeleteWorkFiles(application.state().ProgramDir);
    application.PostCommand(cmQuit);
}

}  // namespace

void InstallShellCommands(YalApplication& application) {
    CommandDispatch& dispatch = application.dispatch();
    // The framework's application tiles and cascades before the dispatch sees the command;
    // the same actions stand here for a command that reaches the dispatch directly.
    dispatch.Register(cmTile, [](YalApplication& app) { app.Tile(); });
    dispatch.Register(cmCascade, [](YalApplication& app) { app.Cascade(); });
    dispatch.Register(cmAbout, ShowAboutBox);
    dispatch.Register(cmToggleLines, ToggleLines);
    dispatch.Register(cmExit, Exit);
    for (const OptionToggle& toggle : OptionToggles()) {
        // The handler keeps its own copy of the command because it runs long after this loop has
        // ended.
        std::uint16_t command = toggle.command;
        dispatch.Register(command, [command](YalApplication& app) { ToggleOption(app, command); });
    }
}

}  // namespace yal::workbench
