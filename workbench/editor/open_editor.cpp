/*
 * Builds editor windows and hands them to the application. Each opening takes a number from the
 * desktop table before the editor exists, so a failed opening uses one up too. OpenClipboard has
 * to run before any other opening, since it resets the table.
 */
#include "workbench/editor/open_editor.hpp"

#include <memory>

#include "tui/desktop.hpp"
#include "workbench/editor/editor_state.hpp"
#include "workbench/editor/workbench_edit_window.hpp"
#include "workbench/editor/workbench_editor.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {

WorkbenchEditWindow* OpenEditor(YalApplication& application, EditorState& editorState, std::string_view fileName,
                                bool visible) {
    if (application.desktop() == nullptr) return nullptr;
    int number = editorState.EditorDesktop.EnterWindow(fileName);
    auto editor = std::make_unique<WorkbenchEditor>(fileName, application.state().MaskEditMode);
    auto window = std::make_unique<WorkbenchEditWindow>(application.desktop()->GetExtent(), std::move(editor), number);
    if (!visible) window->Hide();
    // A null result from InsertWindow stays null through the cast.
    return static_cast<WorkbenchEditWindow*>(application.InsertWindow(std::move(window)));
}

void OpenClipboard(YalApplication& application, EditorState& editorState) {
    // The first window of the run: numbering starts here.
    editorState.EditorDesktop = DesktopTable{};
    editorState.ClipboardWindow = OpenEditor(application, editorState, "", false);
    if (editorState.ClipboardWindow != nullptr) tui::TextEditor::SetClipboard(&editorState.ClipboardWindow->editor());
    // Only the count goes back to 0; WindowCounter is left alone, so the clipboard's number is not
    // given out again.
    editorState.EditorDesktop.DesktopCount = 0;
}

}  // namespace yal::workbench
