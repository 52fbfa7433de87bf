/*
 * Offers the .MAK files of the program directory in a file dialog and returns the choice with
 * whatever directory the user went to; cutting it down to the name is left to the caller.
 */
#include "workbench/macros/macro_file_choice.hpp"

#include "workbench/files/choose_file.hpp"
#include "workbench/files/workbench_file_dialog.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

constexpr std::uint16_t kFileNameHistory = 100;

}  // namespace

std::optional<std::string> ChooseMacroFile(YalApplication& application) {
    // Joined without a separator, so ProgramDir must end with one.
    std::string mask = application.state().ProgramDir + "*.MAK";
    return ChooseFileName(application, {"Makrodatei wechseln / Makro editieren", mask, fdEditButton, kFileNameHistory,
                                        "*.MAK"});
}

}  // namespace yal::workbench
