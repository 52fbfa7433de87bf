/*
 * Asks about unsaved text before a program reads a file. The modified windows on that file are
 * collected first, then each is brought forward and asked about in turn, until a cancel or a
 * failed save ends the loop.
 */
#include "workbench/editor/unsaved_changes.hpp"

#include <string>
#include <vector>

#include "platform/files/file_links.hpp"
#include "tui/desktop.hpp"
#include "tui/editor/editor_dialog.hpp"
#include "tui/editor/full_file_name.hpp"
#include "workbench/editor/workbench_edit_window.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

bool Holds(const tui::FileEditor& editor, const std::string& fullName, std::string_view fileName) {
    // An untitled text has no file that a program could read.
    if (editor.fileName.empty()) return false;
    // SameFile is asked when the names differ, so a window that opened the file under another name
    // can match too.
    return editor.fileName == fullName || platform::SameFile(editor.fileName, fileName);
}

std::vector<WorkbenchEditWindow*> ModifiedWindowsOn(YalApplication& application, std::string_view fileName) {
    std::vector<WorkbenchEditWindow*> windows;
    if (application.desktop() == nullptr) return windows;
    std::string fullName = tui::FullFileName(fileName);
    for (tui::View* view : application.desktop()->SubviewList()) {
        auto* window = dynamic_cast<WorkbenchEditWindow*>(view);
        if (window != nullptr && window->editor().modified && Holds(window->editor(), fullName, fileName))
            windows.push_back(window);
    }
    return windows;
}

}  // namespace

bool OfferUnsavedChanges(YalApplication& application, std::string_view fileName) {
    if (fileName.empty()) return true;
    for (WorkbenchEditWindow* window : ModifiedWindowsOn(application, fileName)) {
        window->Select();
        tui::FileEditor& editor = window->editor();
        std::uint16_t answer = tui::EditorDialog(&application, tui::EditorDialogCode::SaveModified, editor.fileName);
        // Stopping here undoes nothing: with two windows on the file, Yes at the first and Cancel
        // at the second returns false with the first already saved.
        if (answer == tui::cmCancel) return false;
        if (answer == tui::cmYes && !editor.Save()) return false;
    }
    return true;
}

}  // namespace yal::workbench
