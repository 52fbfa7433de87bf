#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace yal::tui {
class ViewHost;
}

namespace yal::workbench {

// The file manager's small dialogs, run in the manager's program (host). Each gives the text
// typed after Ok, nothing after Abbruch. Names typed without a drive and not from a root count
// from the current path.

// "Neues Verzeichnis anlegen": the directory is made (after the tree cached in the program
// directory is dropped); a failure is shown in a box.
void MakeDirectoryDialog(tui::ViewHost& host, const std::string& currentPath, const std::string& programDir);
// "! Verzeichnis löschen !": an empty directory is removed (after the cached tree is
// dropped); the current directory and a drive root are refused.
void RemoveDirectoryDialog(tui::ViewHost& host, const std::string& currentPath, const std::string& programDir);
// Renaming (or moving within the drive) the selected file, never onto an existing name.
// Tells whether the file got its new name.
bool RenameDialog(tui::ViewHost& host, const std::string& currentPath, const std::string& fileName);

// A name typed in one of these dialogs, as a full name: relative names are taken from the
// current path ("NEU" in C:\DATEN is C:\DATEN\NEU).
std::string NameFromCurrentPath(const std::string& currentPath, std::string_view typed);

}  // namespace yal::workbench
