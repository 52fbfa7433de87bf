/*
 * Connects the printer commands to the application. One PrinterPresetsState is added to the
 * application and shared by the start-up hook and the command handlers: the hook and
 * cmLoadPrinterPresets fill it, and the print and port commands read from it. The handlers look up
 * ProgramDir and SelectedFile when they run, so later changes to either take effect.
 */
#include "workbench/print/print_commands.hpp"

#include "workbench/print/print_job.hpp"
#include "workbench/print/printer_presets_dialog.hpp"
#include "workbench/print/printer_presets_state.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/settings.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

constexpr std::uint16_t kPrinterPortHelp = 22;

// The defaults come first; set after the load they would overwrite what the file supplied.
void LoadPresetsAtStartup(PrinterPresetsState& presetsState, const std::string& programDir) {
    SetPrinterPresetDefaults(presetsState, programDir);
    LoadPrinterPresets(presetsState, programDir);
}

void EditPrinterPort(YalApplication& application, const PrinterPresetsState& presetsState) {
    application.helpCtx = kPrinterPortHelp;
    // The print jobs' port stands preset: after a cancel the printer port is that port.
    application.state().SetInputBuffer(presetsState.Presets.PresetPort);
    // The dialog's result is not looked at: the buffer is taken over either way, and an emptied
    // field gives "PRN".
    application.InputDialog("Druckerport angeben (PRN/LPT1, LPT2, LPT3)");
    application.state().PrinterPort = application.state().InputBuffer;
    if (application.state().PrinterPort.empty()) application.state().PrinterPort = "PRN";
    application.state().InputBuffer.clear();
    application.helpCtx = 0;
}

}  // namespace

void InstallPrinterOutput(YalApplication& application) {
    // The lambdas below hold a reference to this state, so it must live as long as the hook and
    // the handlers can be called.
    PrinterPresetsState& presetsState = application.AddPartState<PrinterPresetsState>();
    application.startupHooks().loadPrinterPresets = [&presetsState](YalApplication& app) {
        LoadPresetsAtStartup(presetsState, app.state().ProgramDir);
    };
    CommandDispatch& dispatch = application.dispatch();
    dispatch.Register(cmPrintSelected, [&presetsState](YalApplication& app) {
        PrintFileWithReset(app, presetsState, app.state().SelectedFile);
    });
    dispatch.Register(cmPrinterPresets,
                      [&presetsState](YalApplication& app) { PrinterPresetsDialog(app, presetsState); });
    dispatch.Register(cmLoadPrinterPresets, [&presetsState](YalApplication& app) {
        LoadPrinterPresets(presetsState, app.state().ProgramDir);
    });
    dispatch.Register(cmPrinterPort, [&presetsState](YalApplication& app) { EditPrinterPort(app, presetsState); });
}

}  // namespace yal::workbench
