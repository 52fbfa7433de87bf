/*
 * Carries out the three PLATWERK commands along one path: a prompt fills InputBuffer, a call
 * builder turns it into a parameter line or a refusal, the sector editor runs in the program
 * directory, and the work file it leaves there is opened in an editor. A write has more stops
 * before the run: write mode, unsaved windows, a damage check and a warning. After it, the work
 * file is deleted, opened or kept. The commands share InputBuffer, the help context and that one
 * work file.
 */
#include "workbench/disk/disk_edit_mode.hpp"

#include <optional>
#include <string>
#include <vector>

#include "common/hex_text.hpp"
#include "platform/cp437.hpp"
#include "platform/files/host_file.hpp"
#include "tui/desktop.hpp"
#include "tui/editor/full_file_name.hpp"
#include "workbench/disk/sektorix_call.hpp"
#include "workbench/disk/work_file_state.hpp"
#include "workbench/editor/open_editor.hpp"
#include "workbench/editor/workbench_edit_window.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/external_programs.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

constexpr std::uint16_t kReadHelp = 40;
constexpr std::uint16_t kWriteAndInfoHelp = 39;

// Help context and application.state().InputBuffer as every PLATWERK command leaves them.
struct CommandScope {
    // The buffer is emptied on entry so that a command starts without text left by an earlier one.
    CommandScope(YalApplication& application, std::uint16_t help) : application(application) {
        application.helpCtx = help;
        application.state().InputBuffer.clear();
    }
    // Runs on each early return as well. The help context goes back to 0, not to its earlier
    // value, so scopes are not meant to nest.
    ~CommandScope() {
        application.state().InputBuffer.clear();
        application.helpCtx = 0;
    }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;
    YalApplication& application;
};

// The name is appended without a separator, so ProgramDir has to end with one.
std::string Program(const YalApplication& application) {
    return application.state().ProgramDir + std::string(kSektorixProgram);
}
std::string WorkFile(const YalApplication& application) { return WorkFileName(application.state().ProgramDir); }

// The parameter line, or nothing after its refusal was shown.
std::optional<std::string> Accepted(tui::ViewHost& host, const SektorixCall& call) {
    if (const auto* refusal = std::get_if<SektorixRefusal>(&call)) {
        MessageBox(host, refusal->text, mfError | mfOKButton);
        return std::nullopt;
    }
    // With the refusal ruled out, the variant holds a line. The copy does not depend on
    // InputBuffer.
    return std::get<SektorixLine>(call).parameters;
}

// The sector editor runs in the program directory, so that its reports land in the file
// the workbench opens afterwards.
ProgramRun RunSektorix(YalApplication& application, const std::string& parameters) {
    return RunProgram(application, Program(application), parameters, application.state().ProgramDir);
}

// The editor windows on the work file, front to back.
std::vector<WorkbenchEditWindow*> WorkFileWindows(YalApplication& application) {
    // Collected into a list of its own, so that a caller can close windows without disturbing the
    // walk over the desktop's views. The pointers do not own the windows.
    std::vector<WorkbenchEditWindow*> windows;
    if (application.desktop() == nullptr) return windows;
    std::string workFile = tui::FullFileName(WorkFile(application));
    for (tui::View* view : application.desktop()->SubviewList()) {
        // Other kinds of views give null here and are skipped. Both names are folded to upper
        // case, so a difference in case alone still counts as the work file.
        auto* window = dynamic_cast<WorkbenchEditWindow*>(view);
        if (window != nullptr && UpperCaseGerman(window->editor().fileName) == UpperCaseGerman(workFile))
            windows.push_back(window);
    }
    return windows;
}

// What the write sends is what the user saved: unsaved edits are offered for saving
// first. False when the user cancelled or the save failed.
bool WorkFileSaved(YalApplication& application) {
    // The first refusal ends the loop, and windows further back are not asked.
    for (WorkbenchEditWindow* window : WorkFileWindows(application))
        if (!window->editor().CanClose()) return false;
    return true;
}

void CloseWorkFileWindows(YalApplication& application) {
    for (WorkbenchEditWindow* window : WorkFileWindows(application)) window->Close();
}

bool WarningConfirmed(tui::ViewHost& host, const std::string& parameters) {
    // The literals are split after \x03 because a hex escape takes in all hex digits that follow:
    // "\x03ACHTUNG" would be read as \x03AC. The parameters shown are the same string that
    // RunSektorix gets.
    std::string text = Cp437("\x03" "ACHTUNG ! Sie schreiben direkt auf den Datenträger.\r\x03") + parameters +
                       "\r\x03" "Bei Fehlern im Verwaltungsbereich\r\x03" + Cp437("droht totaler Datenverlust !");
    return MessageBox(host, text, mfWarning | mfOKCancel) == cmOK;
}

void FinishWrite(YalApplication& application, EditorState& editorState, const ProgramRun& run) {
    // The exit code alone does not decide: what the run left in the work file is examined too.
    switch (AfterWriteBack(run.Succeeded(), ExamineWorkFile(WorkFile(application)))) {
        case AfterWrite::DeleteWorkFile:
            // The windows close only once the file is gone; if it cannot be removed, they stay
            // open on it.
            if (platform::RemoveFile(WorkFile(application))) CloseWorkFileWindows(application);
            break;
        case AfterWrite::OpenReport: OpenEditor(application, editorState, WorkFile(application), true); break;
        case AfterWrite::Keep:
            // A run that never started gets no message here, as it has no exit code to report.
            if (run.started && run.exitCode != 0) ShowProgramFailure(application, Program(application), run.exitCode);
            break;
    }
}

}  // namespace

void DiskRead(YalApplication& application, EditorState& editorState) {
    CommandScope scope(application, kReadHelp);
    application.InputDialog("LW,s,n  /h=HEX  /b=BIN  /?=Hilfe");
    if (!application.state().InputAccepted || application.state().InputBuffer.empty()) return;
    const WorkbenchState& state = application.state();
    std::optional<std::string> parameters = Accepted(application, ReadCall(state.InputBuffer, state.ProgramDir));
    if (!parameters) return;
    // Only the start counts, not the exit code: after a failed read the work file may hold the
    // report to show.
    if (!RunSektorix(application, *parameters).started) return;
    // Overwrite mode keeps the fixed columns of the hex form in place while the user types
    // over them; it is set on this window alone.
    if (WorkbenchEditWindow* window = OpenEditor(application, editorState, WorkFile(application), true)) {
        window->editor().overwrite = true;
        window->editorView()->DrawView();
    }
}

// The line for input "a" is "/i:a /v" and names no work file. The report is found because the run
// takes place in the program directory.
void DiskInfo(YalApplication& application, EditorState& editorState) {
    CommandScope scope(application, kWriteAndInfoHelp);
    application.InputDialog("Disk A..Z, oder  00..09 (FD) bzw. 128..129 (HD)");
    if (!application.state().InputAccepted || application.state().InputBuffer.empty()) return;
    std::optional<std::string> parameters = Accepted(application, InfoCall(application.state().InputBuffer));
    if (!parameters) return;
    if (RunSektorix(application, *parameters).started)
        OpenEditor(application, editorState, WorkFile(application), true);
}

void DiskWrite(YalApplication& application, EditorState& editorState) {
    CommandScope scope(application, kWriteAndInfoHelp);
    if (!application.state().DiskWriteEnabled) {
        MessageBox(application,
                   Cp437("\x03" "PLATWERK befindet sich im NUR-LESEN-Status.\r\r\x03"
                         "Auf LESEN+SCHREIBEN umschalten im Menü PLATWERK."),
                   mfInformation | mfOKButton);
        return;
    }
    // A cancelled prompt goes on with an empty input: the warning box is where to stop.
    application.InputDialog("SCHREIBEN !  :LW,s,n /h=HEX /b=BIN /t=Text /?");
    std::string input = application.state().InputAccepted ? application.state().InputBuffer : std::string();
    std::optional<std::string> parameters = Accepted(application, WriteCall(input, application.state().ProgramDir));
    // The order matters: a refused line asks for no saving, and saving comes before the damage
    // check, which reads the file on disk and not the editor's text.
    if (!parameters || !WorkFileSaved(application)) return;
    if (auto damage = DamagedBinaryWorkFile(WorkFile(application), WorkFileSectorSize(WorkFile(application)))) {
        MessageBox(application, *damage, mfError | mfOKButton);
        return;
    }
    if (!WarningConfirmed(application, *parameters)) return;
    FinishWrite(application, editorState, RunSektorix(application, *parameters));
}

// The handlers keep a reference to editorState, so it must outlive their registration. The
// application is passed in at each call.
void InstallDiskEditMode(YalApplication& application, EditorState& editorState) {
    CommandDispatch& dispatch = application.dispatch();
    dispatch.Register(cmDiskRead, [&editorState](YalApplication& app) { DiskRead(app, editorState); });
    dispatch.Register(cmDiskWrite, [&editorState](YalApplication& app) { DiskWrite(app, editorState); });
    dispatch.Register(cmDiskInfo, [&editorState](YalApplication& app) { DiskInfo(app, editorState); });
}

}  // namespace yal::workbench
