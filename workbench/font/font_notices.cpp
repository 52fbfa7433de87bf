/*
 * Builds the font commands' notices. The specific ones put their wording into lines and pass them
 * to ShowCentredNotice, which joins them and makes a single ShowNotice call.
 */
#include "workbench/font/font_notices.hpp"

#include "platform/cp437.hpp"
#include "workbench/shell/message_boxes.hpp"

namespace yal::workbench {

void ShowCentredNotice(std::initializer_list<std::string_view> lines) {
    // ShowNotice centres the first line; each further one carries its own mark.
    std::string text;
    // A flag rather than a test for empty text, since the first line may itself be empty.
    bool first = true;
    for (std::string_view line : lines) {
        // An empty line keeps its break and mark and so shows as a blank row: "A", "", "B" becomes
        // A, two break-and-mark pairs, then B.
        if (!first) text += "\r\x03";
        text += line;
        first = false;
    }
    ShowNotice(text);
}

void ShowInputError(std::string_view input) {
    ShowCentredNotice({"Eingabefehler bei \"" + std::string(input) + "\"", "",
                       "Erwarte #???dez oder $??hex oder '?'Char"});
}

void ShowWriteFailure(std::string_view name, std::string_view reason) {
    ShowFailure("Fehler beim Schreiben von", name, reason);
}

void ShowFailure(std::string_view what, std::string_view name, std::string_view reason) {
    ShowCentredNotice({what, name, reason});
}

}  // namespace yal::workbench
