/*
 * Connects the editor windows to the application. InstallEditorWindows creates the one
 * EditorState, then fills the start-up hooks, the reload hook and the command table with small
 * functions that refer to it. Nothing is opened at that moment: windows appear when the
 * application runs a hook or dispatches a command, and the opening itself goes through OpenEditor
 * or OpenClipboard.
 */
#include "workbench/editor/editor_commands.hpp"

#include "tui/editor/edit_window.hpp"
#include "workbench/editor/changed_files.hpp"
#include "workbench/editor/editor_dialog_hook.hpp"
#include "workbench/editor/editor_state.hpp"
#include "workbench/editor/open_editor.hpp"
#include "workbench/editor/recovery_files.hpp"
#include "workbench/editor/workbench_edit_window.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/desktop_file.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

void ShowClipboard(const EditorState& editorState) {
    // The pointer is null until the clipboard window has been opened, and stays so if that failed.
    if (editorState.ClipboardWindow == nullptr) return;
    editorState.ClipboardWindow->Show();
    editorState.ClipboardWindow->Select();
}

void OpenStartupFile(YalApplication& application, EditorState& editorState, const StartupFile& file) {
    OpenEditor(application, editorState, file.untitled ? std::string() : file.name, true);
}

// The hooks keep a reference to the state, not a copy, so the state must live as long as they can
// be called.
void InstallStartupSteps(YalApplication& application, EditorState& editorState) {
    StartupHooks& hooks = application.startupHooks();
    hooks.installEditorDialogs = InstallEditorDialog;
    hooks.openClipboard = [&editorState](YalApplication& app) { OpenClipboard(app, editorState); };
    hooks.openStartupFile = [&editorState](YalApplication& app, const StartupFile& file) {
        OpenStartupFile(app, editorState, file);
    };
    hooks.loadDesktop = [&editorState](YalApplication& app) { LoadDesktop(app, editorState); };
    hooks.desktopCount = [&editorState] { return editorState.EditorDesktop.DesktopCount; };
    hooks.offerRecoveryFiles = [&editorState](YalApplication& app) { OfferRecoveryFiles(app, editorState); };
    hooks.keepUnsavedTexts = [](YalApplication& app) { (void)WriteRecoveryFiles(app); };
}

}  // namespace

// Adds to what is open: a name that already has a window gets a second one, with a number of its
// own.
void LoadDesktop(YalApplication& application, EditorState& editorState) {
    for (const std::string& name : LoadDesktopNames()) OpenEditor(application, editorState, name, true);
}

EditorState& InstallEditorWindows(YalApplication& application) {
    EditorState& editorState = application.AddPartState<EditorState>();
    InstallStartupSteps(application, editorState);
    application.partHooks().reloadChangedWindows = ReloadChangedWindows;
    CommandDispatch& dispatch = application.dispatch();
    dispatch.Register(cmNewFile, [&editorState](YalApplication& app) { OpenEditor(app, editorState, "", true); });
    dispatch.Register(cmShowClipboard, [&editorState](YalApplication&) { ShowClipboard(editorState); });
    dispatch.Register(cmLoadDesktop, [&editorState](YalApplication& app) { LoadDesktop(app, editorState); });
    // What is saved is the table's entries, not a list of the windows open now.
    dispatch.Register(cmSaveDesktop, [&editorState](YalApplication& app) {
        if (Status saved = SaveDesktop(editorState.EditorDesktop.Entries()); !saved) ShowAccessDenied(app, saved.error());
    });
    // Works without the editor state, so the table in memory keeps its entries and a later
    // cmSaveDesktop writes them again.
    dispatch.Register(cmClearDesktop, [](YalApplication& app) {
        if (Status cleared = ClearDesktop(); !cleared) ShowAccessDenied(app, cleared.error());
    });
    return editorState;
}

}  // namespace yal::workbench
