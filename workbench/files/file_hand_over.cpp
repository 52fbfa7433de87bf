#include "workbench/files/file_hand_over.hpp"

#include "platform/cp437.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

void HandOver(const FileAction& action, std::string_view missing, YalApplication& application,
              const std::string& fileName) {
    application.state().SelectedFile = fileName;
    if (action)
        action(application, fileName);
    else
        ShowNotice(application, Cp437(missing));
}

}  // namespace

FileHandOver& FileActions() {
    static FileHandOver actions;
    return actions;
}

void CopyChosenFile(YalApplication& application, const std::string& fileName) {
    HandOver(FileActions().copy, "Kopieren ist noch nicht verfügbar.", application, fileName);
}

void DeleteChosenFile(YalApplication& application, const std::string& fileName) {
    HandOver(FileActions().remove, "Löschen ist noch nicht verfügbar.", application, fileName);
}

void PrintChosenFile(YalApplication& application, const std::string& fileName) {
    application.state().SelectedFile = fileName;
    if (application.dispatch().HasAction(cmPrintSelected))
        application.PostCommand(cmPrintSelected);
    else
        ShowNotice(application, Cp437("Drucken ist noch nicht verfügbar."));
}

}  // namespace yal::workbench
