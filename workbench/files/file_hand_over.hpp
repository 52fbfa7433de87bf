#pragma once

#include <functional>
#include <string>

#include "workbench/shell/part_state.hpp"

namespace yal::workbench {

class YalApplication;

using FileAction = std::function<void(YalApplication&, const std::string& fileName)>;

// Where a file picked in a file dialog goes for copying and deleting: the file dialog's
// commands keep it for the run, the file manager installs both; an action not installed
// yet tells the user so.
struct FileHandOver : PartState {
    FileAction copy;
    FileAction remove;
};

// Each sets the state's SelectedFile to the name and runs its action (or the notice).
// Printing goes through cmPrintSelected, the print jobs' command for that file, posted to
// run next.
void CopyChosenFile(YalApplication& application, const FileHandOver& handOver, const std::string& fileName);
void DeleteChosenFile(YalApplication& application, const FileHandOver& handOver, const std::string& fileName);
void PrintChosenFile(YalApplication& application, const std::string& fileName);

}  // namespace yal::workbench
