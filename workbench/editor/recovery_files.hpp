#pragma once

#include <string>

namespace yal::workbench {

struct EditorState;
class YalApplication;

// Unsaved texts when the system ends the workbench (SIGTERM, a dropped connection's
// SIGHUP): every modified text is written to a recovery file beside its own file (an
// untitled one in the current directory), never over a file that is there, and the list of
// them to RecoveryListName in the program directory. The next start names them and offers
// to open them.
inline constexpr const char* RecoveryListName = "YAL_RETT.LST";
inline constexpr const char* RecoveryExtension = ".RETTUNG";

// Returns how many texts were kept.
int WriteRecoveryFiles(YalApplication& application);
// The start-up step: when the last run kept texts, names them and asks whether to open
// them; the list is gone afterwards (the files stay).
void OfferRecoveryFiles(YalApplication& application, EditorState& editorState);

}  // namespace yal::workbench
