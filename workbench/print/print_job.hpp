#pragma once

#include <string>

namespace yal::workbench {

class YalApplication;

// Prints a text file with the printer presets: the reset step (ESC @ first when the
// presets ask for it and the printer is ready), then the print job. The print buttons of
// the file dialog and the file manager end here, through cmPrintSelected.
void PrintFileWithReset(YalApplication& application, const std::string& fileName);

// The print job for one text file: after the question, the text is laid out (mode codes,
// margins, page breaks and numbers) and copied through the driver to PresetPort or into
// the file of that name. Esc stops either pass; every failure has its box.
void PrintJob(YalApplication& application, const std::string& fileName);

}  // namespace yal::workbench
