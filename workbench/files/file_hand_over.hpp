#pragma once

#include <functional>
#include <string>

namespace yal::workbench {

class YalApplication;

using FileAction = std::function<void(YalApplication&, const std::string& fileName)>;

// Where a file picked in a file dialog goes for copying, deleting and printing. The file
// manager installs the copy and the delete, the print jobs the printing; an action not
// installed yet tells the user so.
struct FileHandOver {
    FileAction copy;
    FileAction remove;
    FileAction print;
};

FileHandOver& FileActions();

// Each sets SelectedFile to the name and runs its action (or the notice).
void CopyChosenFile(YalApplication& application, const std::string& fileName);
void DeleteChosenFile(YalApplication& application, const std::string& fileName);
void PrintChosenFile(YalApplication& application, const std::string& fileName);

}  // namespace yal::workbench
