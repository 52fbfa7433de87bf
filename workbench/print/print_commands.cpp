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

void LoadPresetsAtStartup(YalApplication& application) {
    SetPrinterPresetDefaults(application.state().ProgramDir);
    LoadPrinterPresets(application.state().ProgramDir);
}

void EditPrinterPort(YalApplication& application) {
    application.helpCtx = kPrinterPortHelp;
    // The print jobs' port stands preset: after a cancel the printer port is that port.
    application.state().SetInputBuffer(Presets.PresetPort);
    application.InputDialog("Druckerport angeben (PRN/LPT1, LPT2, LPT3)");
    application.state().PrinterPort = application.state().InputBuffer;
    if (application.state().PrinterPort.empty()) application.state().PrinterPort = "PRN";
    application.state().InputBuffer.clear();
    application.helpCtx = 0;
}

}  // namespace

void InstallPrinterOutput(YalApplication& application) {
    application.startupHooks().loadPrinterPresets = LoadPresetsAtStartup;
    CommandDispatch& dispatch = application.dispatch();
    dispatch.Register(cmPrintSelected, [](YalApplication& app) { PrintFileWithReset(app, app.state().SelectedFile); });
    dispatch.Register(cmPrinterPresets, PrinterPresetsDialog);
    dispatch.Register(cmLoadPrinterPresets, [](YalApplication& app) { LoadPrinterPresets(app.state().ProgramDir); });
    dispatch.Register(cmPrinterPort, EditPrinterPort);
}

}  // namespace yal::workbench
