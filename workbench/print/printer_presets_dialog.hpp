#pragma once

namespace yal::workbench {

class YalApplication;
struct PrinterPresetsState;

// "Drucker-Voreinstellung": the four numbers, the driver's name, the port and the ten
// options. " Ok" takes the values (and saves them as typed when "Einstellung Speichern" is
// ticked) and makes the port the printer port of the run; either button leaves the presets
// within their ranges.
void PrinterPresetsDialog(YalApplication& application, PrinterPresetsState& presetsState);

}  // namespace yal::workbench
