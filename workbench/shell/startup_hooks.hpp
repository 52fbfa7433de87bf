#pragma once

#include <functional>
#include <string>

#include "workbench/shell/command_line.hpp"

namespace yal::workbench {

class YalApplication;

// The start-up steps that belong to the editor windows and the configuration. Each is
// installed by its part of the workbench; a step nobody installed is left out, and the
// defaults stand.
struct StartupHooks {
    // Reads the configuration (may move the state's ProgramDir); returns the title switch.
    std::function<std::string(YalApplication&)> loadConfiguration;
    // Installs the editors' dialog routine.
    std::function<void(YalApplication&)> installEditorDialogs;
    // Opens the hidden clipboard window (it is not a desktop entry).
    std::function<void(YalApplication&)> openClipboard;
    // Opens an editor window for a file named on the command line.
    std::function<void(YalApplication&, const StartupFile&)> openStartupFile;
    // Opens the windows of the desktop file (start-up without arguments).
    std::function<void(YalApplication&)> loadDesktop;
    // How many editor windows start-up has opened so far.
    std::function<int()> desktopCount;
    // Names the texts the last run kept when it was ended from outside and offers them.
    std::function<void(YalApplication&)> offerRecoveryFiles;
    // Keeps the unsaved texts when the system ends the run (SIGTERM, SIGHUP).
    std::function<void(YalApplication&)> keepUnsavedTexts;
    // Fills the settings the configuration left empty and sets the printing defaults.
    std::function<void(YalApplication&)> setDefaults;
    // Sets the printer presets' defaults and reads the presets file.
    std::function<void(YalApplication&)> loadPrinterPresets;
};

}  // namespace yal::workbench
