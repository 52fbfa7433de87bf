#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace yal::tui {
class ViewHost;
}

namespace yal::workbench {

// Notices the font workshop's commands share (CP437 texts, every line centred), each in the
// program given (host).

// "Eingabefehler bei "…"" and what a character code looks like.
void ShowInputError(tui::ViewHost& host, std::string_view input);
// "Fehler beim Schreiben von" and the name, with the system's reason.
void ShowWriteFailure(tui::ViewHost& host, std::string_view name, std::string_view reason);
// A destination or file that could not be used, with the system's reason.
void ShowFailure(tui::ViewHost& host, std::string_view what, std::string_view name, std::string_view reason);
// Lines joined into one notice, each centred.
void ShowCentredNotice(tui::ViewHost& host, std::initializer_list<std::string_view> lines);

}  // namespace yal::workbench
