#include "workbench/print/print_commands.hpp"

#include <cstdlib>

#include "workbench/print/print_job.hpp"
#include "workbench/print/printer_presets_dialog.hpp"
#include "workbench/print/printer_presets_state.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

// Tests on a real terminal ask for a print job at start-up this way, as the file dialog's
// print button does, until that dialog is part of the workbench.
void PrintRequestedAtStartup(YalApplication& application) {
    const char* fileName = std::getenv("YAL_TEST_PRINT_SELECTED");
    if (fileName == nullptr || *fileName == '\0') return;
    SelectedFile = fileName;
    application.PostCommand(cmPrintSelected);
}

void LoadPresetsAtStartup(YalApplication& application) {
    SetPrinterPresetDefaults();
    LoadPrinterPresets();
    PrintRequestedAtStartup(application);
}

}  // namespace

void InstallPrinterOutput(YalApplication& application) {
    application.startupHooks().loadPrinterPresets = LoadPresetsAtStartup;
    CommandDispatch& dispatch = application.dispatch();
    dispatch.Register(cmPrintSelected, [](YalApplication& app) { PrintFileWithReset(app, SelectedFile); });
    dispatch.Register(cmPrinterPresets, PrinterPresetsDialog);
    dispatch.Register(cmLoadPrinterPresets, [](YalApplication&) { LoadPrinterPresets(); });
}

}  // namespace yal::workbench
