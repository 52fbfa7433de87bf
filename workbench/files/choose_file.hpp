#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "workbench/shell/file_dialog_request.hpp"

namespace yal::workbench {

class YalApplication;

// How the dialog ended: the command of the button (cmCancel after Abbruch or Esc) and,
// for every other command, the full name (drive, directory, name) that passed its check.
struct FileDialogChoice {
    std::uint16_t command;
    std::string fileName;
};

FileDialogChoice RunFileDialog(YalApplication& application, const FileDialogRequest& request);

// The dialog for picking one file: the full name chosen, or nothing when it was cancelled.
std::optional<std::string> ChooseFileName(YalApplication& application, const FileDialogRequest& request);

}  // namespace yal::workbench
