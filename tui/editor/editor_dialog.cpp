/*
 * Routes every editor dialog through one process-wide routine, which starts as the default and
 * stays until it is replaced.
 */
#include "tui/editor/editor_dialog.hpp"

#include <utility>

namespace yal::tui {
namespace {

EditorDialogHook& InstalledHook() {
    static EditorDialogHook hook = DefaultEditorDialog;
    return hook;
}

}  // namespace

void SetEditorDialog(EditorDialogHook hook) {
    // Calling an empty std::function would throw, so the default takes its place.
    InstalledHook() = hook ? std::move(hook) : EditorDialogHook(DefaultEditorDialog);
}

std::uint16_t EditorDialog(EditorDialogCode code, EditorDialogData& data) { return InstalledHook()(code, data); }

std::uint16_t EditorDialog(EditorDialogCode code, const std::string& fileName) {
    // The data is local: only the returned command reaches the caller.
    EditorDialogData data;
    data.fileName = fileName;
    return EditorDialog(code, data);
}

}  // namespace yal::tui
