/*
 * Adds the workbench's own commands to the framework's edit window. The base class sees each event
 * first, and a command it leaves over is handled here and then cleared. Printing and the pending
 * text need the YalApplication, which is found by casting host(), while focus changes switch the
 * print command on and off.
 */
#include "workbench/editor/workbench_edit_window.hpp"

#include "tui/editor/editor_dialog.hpp"
#include "tui/editor/editor_view.hpp"
#include "tui/view_host.hpp"
#include "workbench/editor/editor_state.hpp"
#include "workbench/editor/print_text_command.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {

// Taking a WorkbenchEditor here is what makes the static_cast in workbenchEditor() valid.
WorkbenchEditWindow::WorkbenchEditWindow(const tui::Rect& bounds, std::unique_ptr<WorkbenchEditor> editor, int number)
    : tui::EditWindow(bounds, std::unique_ptr<tui::FileEditor>(std::move(editor)), number) {}

void WorkbenchEditWindow::HandleEvent(tui::Event& event) {
    tui::EditWindow::HandleEvent(event);
    if (event.what != tui::evCommand) return;
    switch (event.command) {
        case cmPrintText:
            // The window reaches the workbench through the program it is inserted under.
            if (auto* application = dynamic_cast<YalApplication*>(host())) PrintEditorText(*application, *this);
            break;
        case cmTextHelp: ShowTextHelp(); break;
        case cmInsertText: InsertPendingText(); break;
        case cmGotoLine: GoToLine(); break;
        // Returns without clearing, so an unknown command can still be handled elsewhere.
        default: return;
    }
    ClearEvent(event);
}

void WorkbenchEditWindow::SetState(std::uint16_t flag, bool enable) {
    tui::EditWindow::SetState(flag, enable);
    tui::ViewHost* program = host();
    // Without a host there is no program whose commands could be switched.
    if (flag != tui::sfFocused || program == nullptr) return;
    if (enable)
        program->EnableCommands({cmPrintText});
    else
        program->DisableCommands({cmPrintText});
}

void WorkbenchEditWindow::InsertPendingText() {
    auto* application = dynamic_cast<YalApplication*>(host());
    // Under another kind of host nothing is inserted, yet HandleEvent still clears the command.
    if (application == nullptr) return;
    editor().InsertText(application->state().PendingInsertText);
    editorView()->Update();
}

void WorkbenchEditWindow::GoToLine() {
    editor().GotoLine();
    editorView()->Update();
}

void WorkbenchEditWindow::ShowTextHelp() {
    tui::EditorDialogData data;
    // The word is taken before the dialog opens, and is passed along in its data.
    data.word = editor().WordBeforeCursor();
    editorView()->Update();
    tui::EditorDialog(host(), tui::EditorDialogCode::TextHelp, data);
}

}  // namespace yal::workbench
