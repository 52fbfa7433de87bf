/*
 * Routes each editor message to the installed hook, or else to the default dialogs if a host is
 * there to run them; the file name overload wraps its argument in fresh data and takes the same
 * path.
 */
#include "tui/editor/editor_dialog.hpp"

#include <utility>

#include "tui/commands.hpp"

namespace yal::tui {
namespace {

// Empty while the plain default is in force.
EditorDialogHook& InstalledHook() {
    // Built on first use, so it exists even for a call made during static initialisation.
    static EditorDialogHook hook;
    return hook;
}

}  // namespace

void SetEditorDialog(EditorDialogHook hook) { InstalledHook() = std::move(hook); }

std::uint16_t EditorDialog(ViewHost* host, EditorDialogCode code, EditorDialogData& data) {
    if (InstalledHook()) return InstalledHook()(code, data);
    return host != nullptr ? DefaultEditorDialog(*host, code, data) : cmCancel;
}

std::uint16_t EditorDialog(ViewHost* host, EditorDialogCode code, const std::string& fileName) {
    EditorDialogData data;
    data.fileName = fileName;
    return EditorDialog(host, code, data);
}

}  // namespace yal::tui
