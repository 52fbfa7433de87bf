#pragma once

#include <cstdint>

#include "tui/editor/editor_dialog.hpp"

namespace yal::tui {

class ViewHost;

// The dialogs behind the editor dialog codes, each run modally on the desktop of the host
// and filled from and back into the dialog data; they return the ending command.

// "Suchen": search text and the two check boxes case-sensitive and whole words.
std::uint16_t RunFindDialog(ViewHost& host, EditorDialogData& data);
// "Suchen und Ersetzen": search and replacement texts and four check boxes.
std::uint16_t RunReplaceDialog(ViewHost& host, EditorDialogData& data);
// "Gehe zu..": line and column fields.
std::uint16_t RunGotoDialog(ViewHost& host, EditorDialogData& data);
// "Speichern als": one line for the file name.
std::uint16_t RunSaveAsDialog(ViewHost& host, EditorDialogData& data);
// "Ersetzen?" with Ja, Nein, Abbruch, placed where it does not hide the cursor.
std::uint16_t RunReplacePrompt(ViewHost& host, const EditorDialogData& data);

}  // namespace yal::tui
