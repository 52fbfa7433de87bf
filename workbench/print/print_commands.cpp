/*
 * Connects printing and the printer presets to the workbench by filling the start-up hook and
 * registering three command handlers.
 */
#include "workbench/print/print_commands.hpp"

#include "workbench/print/print_job.hpp"
#include "workbench/print/printer_presets_dialog.hpp"
#include "workbench/print/printer_presets_state.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

void LoadPresetsAtStartup(YalApplication&) {
    // Defaults go in first; the other way round they would overwrite the loaded presets.
    SetPrinterPresetDefaults();
    LoadPrinterPresets();
}

}  // namespace

void InstallPrinterOutput(YalApplication& application) {
    application.startupHooks().loadPrinterPresets = LoadPresetsAtStartup;
    CommandDispatch& dispatch = application.dispatch();
    // SelectedFile is read when the command runs, so the job gets the file selected at that
    // moment.
    dispatch.Register(cmPrintSelected, [](YalApplication& app) { PrintFileWithReset(app, SelectedFile); });
    dispatch.Register(cmPrinterPresets, PrinterPresetsDialog);
    dispatch.Register(cmLoadPrinterPresets, [](YalApplication&) { LoadPrinterPresets(); });
}

}  // namespace yal::workbench
