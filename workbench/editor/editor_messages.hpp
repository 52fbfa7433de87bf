#pragma once

#include <optional>
#include <string>

#include "tui/editor/editor_dialog.hpp"

namespace yal::workbench {

// The German boxes of the editor's messages and questions. Texts are CP437 with the
// message box conventions: a line that begins with character 3 is centred, character 13
// breaks the line.
struct EditorMessage {
    enum class Kind { Error, Information, Warning };
    // OK, a question to save (Ja / Nein / Abbruch), or a plain question (Ja / Nein).
    enum class Answers { Ok, YesNoCancel, YesNo };
    Kind kind = Kind::Information;
    std::string text;
    Answers answers = Answers::Ok;
    bool defaultNo = false;  // Nein, not Ja, is taken by Enter
};

// The box for a message code (0-5, 8, 14 and 15); none for the codes that open dialogs.
std::optional<EditorMessage> EditorMessageFor(tui::EditorDialogCode code, const std::string& fileName);

}  // namespace yal::workbench
