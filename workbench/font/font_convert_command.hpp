#pragma once

namespace yal::workbench {

class YalApplication;

// "~K~onvertieren" (Ctrl-F4): asks for style and character (E#127), checks the mask against
// the pin rule and writes its font data file.
void ConvertFontMask(YalApplication& application);

}  // namespace yal::workbench
