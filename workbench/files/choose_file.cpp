#include "workbench/files/choose_file.hpp"

#include "workbench/files/workbench_file_dialog.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {

FileDialogChoice RunFileDialog(YalApplication& application, const FileDialogRequest& request) {
    std::unique_ptr<tui::FileDialog> dialog =
        MakeWorkbenchFileDialog(application, request.mask, request.title, request.options, request.historyId,
                                application.state().FileDialogEntryLimit);
    if (!request.preset.empty()) dialog->SetName(std::string(request.preset));
    std::uint16_t command = application.ExecuteDialog(*dialog);
    if (command == cmCancel) return {cmCancel, {}};
    return {command, dialog->FileName()};
}

std::optional<std::string> ChooseFileName(YalApplication& application, const FileDialogRequest& request) {
    FileDialogChoice choice = RunFileDialog(application, request);
    if (choice.command == cmCancel) return std::nullopt;
    return choice.fileName;
}

}  // namespace yal::workbench
