#include "workbench/label/new_label_command.hpp"

#include <string>

#include "common/port_routines.hpp"
#include "label/label_file.hpp"
#include "platform/cp437.hpp"
#include "platform/files/file_lock.hpp"
#include "platform/files/host_file.hpp"
#include "workbench/editor/open_editor.hpp"
#include "workbench/label/label_presets.hpp"
#include "workbench/label/label_settings_dialog.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

constexpr std::uint16_t kNewLabelHelp = 8;

// A name with a wildcard is no file, and only a regular file may be replaced: a directory,
// a device or a pipe of that name is left alone.
bool IsLabelFileName(std::string_view name) {
    if (name.find_first_of("*?") != std::string_view::npos) return false;
    return platform::IsExistingFile(name) || !FileExists(name);
}

bool MayReplace(YalApplication& application, const std::string& name) {
    std::string question = "\x03" "Die Datei " + name + "\r\x03" "existiert bereits !\r\x03" +
                           Cp437("Soll sie überschrieben werden ?");
    return MessageBox(application, question, mfWarning | mfOKButton | mfCancelButton) != tui::cmCancel;
}

void ShowCreateFailure(YalApplication& application, const std::string& name) {
    ShowNotice(application, "Fehler beim Anlegen von\r\r\x03" + name);
}

void CreateLabelFile(YalApplication& application, LabelPresetValues& presets, EditorState& editorState,
                     const std::string& name) {
    if (!IsLabelFileName(name)) {
        ShowCreateFailure(application, name);
        return;
    }
    if (platform::IsExistingFile(name) && !MayReplace(application, name)) return;
    if (!RunLabelSettingsDialog(application, presets, Cp437("Voreinstellung für ") + name)) return;
    // The label file library writes beside the old file and renames over it, so a failed
    // write leaves an existing file as it was.
    if (Status written = label::WriteNewLabelFile(name, LabelFileHeaders(presets)); !written) {
        if (written.error().code == platform::kLockViolation)
            ShowNotice(application,
                       "\x03" "Die Datei " + name + "\r\x03" "wird gerade gedruckt !\r\x03" "Sie bleibt, wie sie ist.");
        else
            ShowCreateFailure(application, name);
        return;
    }
    OpenEditor(application, editorState, name, true);
}

}  // namespace

void CreateNewLabel(YalApplication& application, LabelPresetValues& presets, EditorState& editorState) {
    application.state().InputBuffer.clear();
    application.helpCtx = kNewLabelHelp;
    application.InputDialog("Namen der neuen Label/Serienbriefdatei eingeben...");
    application.helpCtx = 0;
    std::string name = application.state().InputBuffer;
    application.state().InputBuffer.clear();
    if (application.state().InputAccepted && !name.empty()) CreateLabelFile(application, presets, editorState, name);
}

}  // namespace yal::workbench
