#pragma once

#include <optional>
#include <string_view>

namespace yal::workbench {

class YalApplication;

// The character code an answer gives by the number rule ("12", " 12", "$1B"), when it is
// one of 0..255.
std::optional<unsigned char> CharacterCodeOf(std::string_view answer);

// "ASCII-Code dezimal eingeben" (Alt-F9): the character of a typed code into the focused
// editor, so that control characters such as the form feed can be written into a text.
void InsertCharacterByCode(YalApplication& application);
// "~P~rinter-Steuercode" (Ctrl-F9): a printer control sequence from PRNTCODE.MAK by its key
// into the focused editor; without one the file is shown, so the user sees what there is.
void InsertPrinterCode(YalApplication& application);

}  // namespace yal::workbench
