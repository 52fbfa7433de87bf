#pragma once

#include <functional>
#include <string>

namespace yal::workbench {

class YalApplication;

using FileAction = std::function<void(YalApplication&, const std::string& fileName)>;

// Where a file picked in a file dialog goes for copying and deleting. The file manager
// installs both; an action not installed yet tells the user so.
struct FileHandOver {
    FileAction copy;
    FileAction remove;
};

FileHandOver& FileActions();

// Each sets the state's SelectedFile to the name and runs its action (or the notice).
// Printing goes through cmPrintSelected, the print jobs' command for that file, posted to
// run next.
void CopyChosenFile(YalApplication& application, const std::string& fileName);
void DeleteChosenFile(YalApplication& application, const std::string& fileName);
void PrintChosenFile(YalApplication& application, const std::string& fileName);

}  // namespace yal::workbench
