/*
 * Takes the workbench from its first configuration read to the process exit code. Start-up is one
 * fixed sequence on the application, and the steps that belong to other parts are called through
 * its StartupHooks, where an empty hook is passed over. The title switch that comes back with the
 * configuration is held until the notices near the end. After the event loop the exit code tells
 * an ordinary quit from an end requested by the system.
 */
#include "workbench/shell/startup.hpp"

#include "platform/cp437.hpp"
#include "platform/terminal/end_request.hpp"
#include "workbench/shell/about_box.hpp"
#include "workbench/shell/command_line.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/new_versions_notice.hpp"
#include "workbench/shell/program_dir.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

std::string LoadConfiguration(YalApplication& application) {
    // Set before the hook runs, because the hook may move ProgramDir and must have the last word.
    application.state().ProgramDir = StartingProgramDir();
    auto& load = application.startupHooks().loadConfiguration;
    // Without a hook the result is "titel", which differs from TitleOff, so the start-up notices
    // are shown.
    return load ? load(application) : "titel";
}

// An editor enables these while it has the focus.
void DisableEditorCommands(YalApplication& application) {
    application.DisableCommands({cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmSave, cmSaveAs,
                                 cmFind, cmReplace, cmSearchAgain, cmPrintText});
}

void RunStep(const std::function<void(YalApplication&)>& step, YalApplication& application) {
    if (step) step(application);
}

void OpenStartingFiles(YalApplication& application, const std::vector<std::string>& arguments) {
    StartupHooks& hooks = application.startupHooks();
    if (arguments.empty()) {
        RunStep(hooks.loadDesktop, application);
        return;
    }
    for (const StartupFile& file : StartupFilesFor(arguments))
        if (hooks.openStartupFile) hooks.openStartupFile(application, file);
}

// The printer type decides how fonts are edited and converted, so it is asked for first.
void ShowPrinterTypeNote(YalApplication& application) {
    // Where a hex digit follows, as the B of Bitte or the d of den, the literal is split after
    // \x03, or the escape would swallow the letter. K is no hex digit and needs no split.
    MessageBox(application,
               Cp437("\x03" "Bitte stellen Sie vor dem Editieren oder\r"
                     "\x03Konvertieren von Fonts im Menü MATRIXEL\r"
                     "\x03" "den richtigen Druckertyp - 9 oder 24 Nadeln - ein."),
               mfInformation | mfOKButton);
}

void ShowStartupNotices(YalApplication& application, const std::string& titleSwitch) {
    if (titleSwitch == TitleOff) return;
    auto& desktopCount = application.startupHooks().desktopCount;
    // A missing desktopCount hook counts as no windows, so the About box appears then too.
    if (!desktopCount || desktopCount() == 0) ShowAboutBox(application);
    ShowPrinterTypeNote(application);
}

void SetDefaults(YalApplication& application) {
    application.state().InputBuffer.clear();
    RunStep(application.startupHooks().setDefaults, application);
    application.state().SetInitialFlags();
    RunStep(application.startupHooks().loadPrinterPresets, application);
}

}  // namespace

void StartWorkbench(YalApplication& application, const std::vector<std::string>& arguments) {
    std::string titleSwitch = LoadConfiguration(application);
    application.Init();
    application.terminal().Start(platform::TerminalMode::FullScreenApplication);
    application.state().EventQueue.Clear();
    // Has to come before the files are opened: an editor that gains the focus enables these
    // commands again, and a later call would switch them off under it.
    DisableEditorCommands(application);
    RunStep(application.startupHooks().installEditorDialogs, application);
    application.InsertClock();
    RunStep(application.startupHooks().openClipboard, application);
    OpenStartingFiles(application, arguments);
    RunStep(application.startupHooks().offerRecoveryFiles, application);
    ShowNewVersionsNotice(application);
    ShowStartupNotices(application, titleSwitch);
    SetDefaults(application);
    application.Cascade();
}

int RunWorkbench(YalApplication& application, const std::vector<std::string>& arguments) {
    StartWorkbench(application, arguments);
    application.Run();
    application.terminal().Stop();
    if (!application.endRequested()) return 0;
    // Ended from outside: the terminal is given back already; what was not saved is kept.
    RunStep(application.startupHooks().keepUnsavedTexts, application);
    int signal = platform::EndRequestSignal();
    // SIGTERM, number 15, gives 143; an end request without a signal number gives 1.
    return signal != 0 ? 128 + signal : 1;
}

}  // namespace yal::workbench
