#pragma once

#include <string>

namespace yal::workbench {

class YalApplication;
struct PrinterPresetsState;

// Prints a text file with the printer presets: the reset step (ESC @ first when the
// presets ask for it and the printer is ready), then the print job. The print buttons of
// the file dialog and the file manager end here, through cmPrintSelected. The presets'
// port is taken upper-cased; the presets themselves stay as they are.
void PrintFileWithReset(YalApplication& application, const PrinterPresetsState& presetsState,
                        const std::string& fileName);

// The print job for one text file: after the question, the text is laid out (mode codes,
// margins, page breaks and numbers) and copied through the driver to the destination (a
// port, or the file of that name). Esc stops either pass; every failure has its box.
void PrintJob(YalApplication& application, const PrinterPresetsState& presetsState, const std::string& fileName,
              const std::string& destination);

}  // namespace yal::workbench
