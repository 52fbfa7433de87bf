#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "workbench/shell/file_dialog_request.hpp"

namespace yal::workbench {

class YalApplication;

// What the shell's own commands ask of the workbench's parts while it runs. Each slot is
// filled by the part that owns it when it installs its commands, as start-up steps are; a
// slot nobody filled is left out.
struct PartHooks {
    // The workbench's file dialog for one file: the full name chosen, or nothing when it
    // was cancelled.
    std::function<std::optional<std::string>(YalApplication&, const FileDialogRequest&)> chooseFileName;
    // Brings the editor windows whose files a child program changed up to date.
    std::function<void(YalApplication&)> reloadChangedWindows;
};

}  // namespace yal::workbench
