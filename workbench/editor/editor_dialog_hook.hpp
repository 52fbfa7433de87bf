#pragma once

#include <cstdint>

#include "tui/editor/editor_dialog.hpp"

namespace yal::workbench {

class YalApplication;

// The workbench's routine behind every message and dialog of the editors: the German boxes,
// the name for "save as" (asked with the input dialog), the help on a word, and the
// framework's find, replace and go-to dialogs.
std::uint16_t WorkbenchEditorDialog(YalApplication& application, tui::EditorDialogCode code,
                                    tui::EditorDialogData& data);

// Installs it as the editors' dialog routine.
void InstallEditorDialog(YalApplication& application);

}  // namespace yal::workbench
