#pragma once

#include <string_view>

namespace yal::workbench {

class YalApplication;

// Before a program reads a file, every editor window holding it with unsaved changes
// offers them for saving with the editor's usual question: Ja saves, Nein leaves the text
// modified in its window, Abbruch stops. Returns whether the program may run: false after
// Abbruch or a save that failed.
bool OfferUnsavedChanges(YalApplication& application, std::string_view fileName);

}  // namespace yal::workbench
