#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace yal::workbench {

// Notices the font workshop's commands share (CP437 texts, every line centred).

// "Eingabefehler bei "…"" and what a character code looks like.
void ShowInputError(std::string_view input);
// "Fehler beim Schreiben von" and the name, with the system's reason.
void ShowWriteFailure(std::string_view name, std::string_view reason);
// A destination or file that could not be used, with the system's reason.
void ShowFailure(std::string_view what, std::string_view name, std::string_view reason);
// Lines joined into one notice, each centred.
void ShowCentredNotice(std::initializer_list<std::string_view> lines);

}  // namespace yal::workbench
