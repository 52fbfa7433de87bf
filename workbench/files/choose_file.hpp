#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace yal::workbench {

class YalApplication;

// What the workbench's file dialog is asked to show.
struct FileDialogRequest {
    std::string_view title;
    // "*.*", "*.MAK" or with a directory ("C:\YAL\*.MAK"); relative masks start at the
    // current directory.
    std::string_view mask;
    std::uint16_t options;  // the option bits of workbench_file_dialog.hpp
    std::uint16_t historyId;
    // The name line's first text; the mask when empty.
    std::string_view preset = {};
};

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
