/*
 * Builds the font workshop's notices as one text for ShowNotice. The functions for particular
 * failures fill a list of lines, and ShowCentredNotice joins it.
 */
#include "workbench/font/font_notices.hpp"

#include "platform/cp437.hpp"
#include "workbench/shell/message_boxes.hpp"

namespace yal::workbench {

void ShowCentredNotice(tui::ViewHost& host, std::initializer_list<std::string_view> lines) {
    // ShowNotice centres the first line; each further one carries its own mark.
    std::string text;
    bool first = true;
    for (std::string_view line : lines) {
        // A break and a centring mark go between two lines, so an empty entry keeps its blank row:
        // A, empty, B becomes A, break, mark, break, mark, B.
        if (!first) text += "\r\x03";
        text += line;
        first = false;
    }
    ShowNotice(host, text);
}

void ShowInputError(tui::ViewHost& host, std::string_view input) {
    ShowCentredNotice(host, {"Eingabefehler bei \"" + std::string(input) + "\"", "",
                             "Erwarte #???dez oder $??hex oder '?'Char"});
}

void ShowWriteFailure(tui::ViewHost& host, std::string_view name, std::string_view reason) {
    ShowFailure(host, "Fehler beim Schreiben von", name, reason);
}

void ShowFailure(tui::ViewHost& host, std::string_view what, std::string_view name, std::string_view reason) {
    ShowCentredNotice(host, {what, name, reason});
}

}  // namespace yal::workbench
