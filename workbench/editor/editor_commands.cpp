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

void ShowClipboard(YalApplication&) {
    if (ClipboardWindow == nullptr) return;
    ClipboardWindow->Show();
    ClipboardWindow->Select();
}

void OpenStartupFile(YalApplication& application, const StartupFile& file) {
    OpenEditor(application, file.untitled ? std::string() : file.name, true);
}

}  // namespace

void LoadDesktop(YalApplication& application) {
    for (const std::string& name : LoadDesktopNames()) OpenEditor(application, name, true);
}

void InstallEditorWindows(YalApplication& application) {
    StartupHooks& hooks = application.startupHooks();
    hooks.installEditorDialogs = InstallEditorDialog;
    hooks.openClipboard = OpenClipboard;
    hooks.openStartupFile = OpenStartupFile;
    hooks.loadDesktop = LoadDesktop;
    hooks.desktopCount = [] { return EditorDesktop.DesktopCount; };
    hooks.offerRecoveryFiles = OfferRecoveryFiles;
    hooks.keepUnsavedTexts = [](YalApplication& app) { (void)WriteRecoveryFiles(app); };
    application.partHooks().reloadChangedWindows = ReloadChangedWindows;
    CommandDispatch& dispatch = application.dispatch();
    dispatch.Register(cmNewFile, [](YalApplication& app) { OpenEditor(app, "", true); });
    dispatch.Register(cmShowClipboard, ShowClipboard);
    dispatch.Register(cmLoadDesktop, LoadDesktop);
    dispatch.Register(cmSaveDesktop, [](YalApplication& app) {
        if (Status saved = SaveDesktop(EditorDesktop.Entries()); !saved) ShowAccessDenied(app, saved.error());
    });
    dispatch.Register(cmClearDesktop, [](YalApplication& app) {
        if (Status cleared = ClearDesktop(); !cleared) ShowAccessDenied(app, cleared.error());
    });
}

}  // namespace yal::workbench
