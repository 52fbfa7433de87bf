#pragma once

#include <string_view>

namespace yal::workbench {

class YalApplication;

// Asks for a macro key and looks it up in ProgramDir's macro file of that name (empty:
// MAKROS.MAK). The pending insert text becomes the macro, or empty when there is none, with
// the boxes that say why. True when the key was one a macro can have (blank to tilde).
bool GetMacro(YalApplication& application, std::string_view macroFileName);

}  // namespace yal::workbench
