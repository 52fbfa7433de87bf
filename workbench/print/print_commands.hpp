#pragma once

namespace yal::workbench {

class YalApplication;

// Printer output in the workbench: cmPrintSelected (a print job for the state's SelectedFile),
// cmPrinterPresets, cmLoadPrinterPresets, and the presets at start-up.
void InstallPrinterOutput(YalApplication& application);

}  // namespace yal::workbench
