#pragma once

namespace yal::workbench {

class YalApplication;

// The font workshop MATRIXEL: masks, conversion, sending, printer initialisation and the
// linking of character sets, and the two commands of the Optionen menu that insert a
// character by its code or a printer code.
void InstallFontWorkshop(YalApplication& application);

}  // namespace yal::workbench
