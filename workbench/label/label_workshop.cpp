/*
 * Connects the label commands and the preset defaults to the application. It adds the preset
 * state, wraps the start-up hook for defaults and registers a handler for each command. The hook
 * and the handlers keep references to the preset state and the editor state, so both must live as
 * long as the application can call them.
 */
#include "workbench/label/label_workshop.hpp"

#include "workbench/label/label_presets.hpp"
#include "workbench/label/label_print_runs.hpp"
#include "workbench/label/new_label_command.hpp"
#include "workbench/label/part_number_lookup.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {

void InstallLabelWorkshop(YalApplication& application, EditorState& editorState) {
    LabelPresetsState& presetsState = application.AddPartState<LabelPresetsState>();
    StartupHooks& hooks = application.startupHooks();
    // The presets get their defaults with the other defaults of start-up, after the
    // settings the configuration left empty.
    hooks.setDefaults = [settings = hooks.setDefaults, &presetsState](YalApplication& app) {
        // The hook found at installation was captured above and still runs, so its defaults are
        // not lost; it may be empty, hence the test.
        if (settings) settings(app);
        SetLabelDefaults(presetsState.LabelPresets);
    };
    CommandDispatch& dispatch = application.dispatch();
    dispatch.Register(cmNewLabel, [&presetsState, &editorState](YalApplication& app) {
        CreateNewLabel(app, presetsState.LabelPresets, editorState);
    });
    dispatch.Register(cmSerialPrint,
                      [&editorState](YalApplication& app) { RunLabelPrinter(app, editorState, LabelRun::Serial); });
    dispatch.Register(cmReprint,
                      [&editorState](YalApplication& app) { RunLabelPrinter(app, editorState, LabelRun::Reprint); });
    dispatch.Register(cmTestPrint,
                      [&editorState](YalApplication& app) { RunLabelPrinter(app, editorState, LabelRun::Test); });
    // Registered directly, since the conversion opens no editor window and needs no state from
    // here.
    dispatch.Register(cmDbaseConvert, ConvertDbaseTable);
    dispatch.Register(cmPartNumber, [&editorState](YalApplication& app) { LookUpPartNumber(app, editorState); });
}

}  // namespace yal::workbench
