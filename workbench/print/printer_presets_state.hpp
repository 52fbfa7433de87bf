#pragma once

#include <string>

#include "platform/result.hpp"
#include "print/page_layout.hpp"
#include "print/printer_presets.hpp"
#include "workbench/shell/part_state.hpp"

namespace yal::workbench {

// What the printer output keeps for the run, handed to its commands and dialog.
struct PrinterPresetsState : PartState {
    // The printer presets, as the dialog edits them and YAL_PRN.CFG stores them; after
    // every load and dialog they have been through the range rules.
    print::PrinterPresets Presets;
    // Where the print jobs find their driver: the program directory + "TREIBER\" + the
    // driver's name.
    std::string DriverPath;
};

// The presets file in the program directory (DOS form, ending with a backslash): programDir
// + "YAL_PRN.CFG".
std::string PresetsFilePath(const std::string& programDir);
// The page layout the print jobs use.
print::PageSettings PresetPageSettings(const PrinterPresetsState& state);

// The defaults: 66 lines, no margins, 12 inches, DUMMY.DRV on LPT1, form feeds, saving.
void SetPrinterPresetDefaults(PrinterPresetsState& state, const std::string& programDir);
// Takes a record: the range rules, then the driver's path in the program directory.
void AdoptPrinterPresets(PrinterPresetsState& state, print::PrinterPresets presets, const std::string& programDir);
// Reads YAL_PRN.CFG. A file that does not exist is written from the presets in memory; a
// file that is short, holds no number in its options line or cannot be read leaves them
// as they are and is never written over.
void LoadPrinterPresets(PrinterPresetsState& state, const std::string& programDir);
// Writes the presets in memory to YAL_PRN.CFG, replacing the old file only once the new
// one is complete; a failure leaves the old file and is for the caller to report.
Status SavePrinterPresets(const PrinterPresetsState& state, const std::string& programDir);

}  // namespace yal::workbench
