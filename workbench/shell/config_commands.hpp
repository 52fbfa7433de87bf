#pragma once

namespace yal::workbench {

class YalApplication;

// The configuration at start-up and the commands that change or save it: cmSaveConfig,
// cmFileMask, cmPrinterPort and cmPalette1..cmPalette4.
void InstallConfigurationCommands(YalApplication& application);

}  // namespace yal::workbench
