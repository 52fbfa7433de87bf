#include "workbench/label/new_label_command.hpp"

#include <string>

#include "label/label_file.hpp"
#include "platform/cp437.hpp"
#include "platform/host_file.hpp"
#include "workbench/editor/open_editor.hpp"
#include "workbench/label/label_presets.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

bool MayReplace(const std::string& name) {
    std::string question = "\x03" "Die Datei " + name + "\r\x03" "existiert bereits !\r\x03" +
                           Cp437("Soll sie überschrieben werden ?");
    return MessageBox(question, mfWarning | mfOKButton | mfCancelButton) != tui::cmCancel;
}

void ShowCreateFailure(const std::string& name) { ShowNotice("Fehler beim Anlegen von\r\r\x03" + name); }

void CreateLabelFile(YalApplication& application, const std::string& name) {
    if (!IsLabelFileName(name)) {
        ShowCreateFailure(name);
        return;
    }
    if (platform::IsExistingFile(name) && !MayReplace(name)) return;
    if (!application.LabelSettingsDialog(Cp437("Voreinstellung für ") + name)) return;
    // The label file library writes beside the old file and renames over it, so a failed
    // write leaves an existing file as it was.
    if (!label::WriteNewLabelFile(name, LabelFileHeaders(LabelPresets))) {
        ShowCreateFailure(name);
        return;
    }
    OpenEditor(application, name, true);
}

}  // namespace

bool IsLabelFileName(std::string_view name) {
    return name.find_first_of("*?") == std::string_view::npos && !platform::IsExistingDirectory(name);
}

void CreateNewLabel(YalApplication& application) {
    InputBuffer.clear();
    application.InputDialog("Namen der neuen Label/Serienbriefdatei eingeben...");
    std::string name = InputBuffer;
    InputBuffer.clear();
    if (InputAccepted && !name.empty()) CreateLabelFile(application, name);
}

}  // namespace yal::workbench
