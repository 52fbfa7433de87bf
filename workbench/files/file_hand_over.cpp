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

void CopyChosenFile(YalApplication& application, const FileHandOver& handOver, const std::string& fileName) {
    HandOver(handOver.copy, "Kopieren ist noch nicht verfügbar.", application, fileName);
}

void DeleteChosenFile(YalApplication& application, const FileHandOver& handOver, const std::string& fileName) {
    HandOver(handOver.remove, "Löschen ist noch nicht verfügbar.", application, fileName);
}

void PrintChosenFile(YalApplication& application, const std::string& fileName) {
    application.state().SelectedFile = fileName;
    if (application.dispatch().HasAction(cmPrintSelected))
        application.PostCommand(cmPrintSelected);
    else
        ShowNotice(application, Cp437("Drucken ist noch nicht verfügbar."));
}

}  // namespace yal::workbench
