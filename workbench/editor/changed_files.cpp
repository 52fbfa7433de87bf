/*
 * Brings the desktop's editor windows into line with files that have changed on disk.
 */
#include "workbench/editor/changed_files.hpp"

#include "tui/desktop.hpp"
#include "tui/editor/edit_window.hpp"
#include "tui/frame.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

void FollowDisk(tui::EditWindow& window) {
    tui::FileEditor& editor = window.editor();
    if (!editor.ChangedOnDisk()) return;
    // The order matters: Reload runs only for unmodified text, so edits are not overwritten. A
    // failed reload gets the same mark as a modified text.
    if (editor.modified || !editor.Reload()) {
        editor.diskNewer = true;
    } else {
        window.editorView()->Update();
    }
    if (window.frame() != nullptr) window.frame()->DrawView();
}

}  // namespace

void ReloadChangedWindows(YalApplication& application) {
    if (application.desktop() == nullptr) return;
    // FirstThat with a test that never holds visits every window.
    application.desktop()->FirstThat([](tui::View* view) {
        // Views that are not editor windows fail the cast and are passed over.
        if (auto* window = dynamic_cast<tui::EditWindow*>(view)) FollowDisk(*window);
        return false;
    });
    application.Invalidate();
}

}  // namespace yal::workbench
