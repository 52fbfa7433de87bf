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

void LoadPresetsAtStartup(PrinterPresetsState& presets) {
    SetPrinterPresetDefaults(presets);
    LoadPrinterPresets(presets);
}

void EditPrinterPort(YalApplication& application, const PrinterPresetsState& presets) {
    application.helpCtx = kPrinterPortHelp;
    // The print jobs' port stands preset: after a cancel the printer port is that port.
    application.state().SetInputBuffer(presets.Presets.PresetPort);
    application.InputDialog("Druckerport angeben (PRN/LPT1, LPT2, LPT3)");
    application.state().PrinterPort = application.state().InputBuffer;
    if (application.state().PrinterPort.empty()) application.state().PrinterPort = "PRN";
    application.state().InputBuffer.clear();
    application.helpCtx = 0;
}

}  // namespace

void InstallPrinterOutput(YalApplication& application) {
    PrinterPresetsState& presets = application.AddPartState<PrinterPresetsState>();
    application.startupHooks().loadPrinterPresets = [&presets](YalApplication&) { LoadPresetsAtStartup(presets); };
    CommandDispatch& dispatch = application.dispatch();
    dispatch.Register(cmPrintSelected,
                      [&presets](YalApplication& app) { PrintFileWithReset(app, presets, app.state().SelectedFile); });
    dispatch.Register(cmPrinterPresets, [&presets](YalApplication& app) { PrinterPresetsDialog(app, presets); });
    dispatch.Register(cmLoadPrinterPresets, [&presets](YalApplication&) { LoadPrinterPresets(presets); });
    dispatch.Register(cmPrinterPort, [&presets](YalApplication& app) { EditPrinterPort(app, presets); });
}

}  // namespace yal::workbench
