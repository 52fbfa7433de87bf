/*
 * Keeps the presets record, its file and the driver's path in step. Parsed files and the defaults
 * both pass through AdoptPrinterPresets, which cuts the fields, applies the ranges and rebuilds
 * the path, while saving writes the record as it stands.
 */
#include "workbench/print/printer_presets_state.hpp"

#include <filesystem>
#include <system_error>

#include "platform/files/dos_path.hpp"
#include "platform/files/host_file.hpp"

namespace yal::workbench {
namespace {

// symlink_status does not follow links, so a dangling link counts as taken, and so does a name
// whose lookup fails for another reason than absence. Loading then writes nothing there.
bool NameIsTaken(const std::string& dosName) {
    std::error_code error;
    return std::filesystem::symlink_status(platform::HostPath(dosName), error).type() !=
           std::filesystem::file_type::not_found;
}

}  // namespace

std::string PresetsFilePath(const std::string& programDir) { return programDir + std::string(print::kPresetsFileName); }

print::PageSettings PresetPageSettings(const PrinterPresetsState& state) {
    return print::PageSettingsOf(state.Presets);
}

void SetPrinterPresetDefaults(PrinterPresetsState& state, const std::string& programDir) {
    AdoptPrinterPresets(state, print::PrinterPresets{}, programDir);
}

void AdoptPrinterPresets(PrinterPresetsState& state, print::PrinterPresets presets, const std::string& programDir) {
    state.Presets = print::CutToFieldLengths(std::move(presets));
    print::ApplyRangeRules(state.Presets);
    // Built last, because cutting the fields may have shortened the driver's name.
    state.DriverPath = programDir + "TREIBER\\" + state.Presets.DriverName;
}

void LoadPrinterPresets(PrinterPresetsState& state, const std::string& programDir) {
    std::string path = PresetsFilePath(programDir);
    // A missing file is made from the presets in memory; where it cannot be, the workbench
    // runs on them without a word, as it does without its configuration file.
    if (!NameIsTaken(path)) {
        (void)SavePrinterPresets(state, programDir);
        return;
    }
    // A directory of that name ends here, and the presets in memory stay.
    if (!platform::IsExistingFile(path)) return;
    auto bytes = platform::ReadFileBytes(path);
    if (!bytes) return;
    if (auto presets = print::ParsePrinterPresets(*bytes)) AdoptPrinterPresets(state, *presets, programDir);
}

Status SavePrinterPresets(const PrinterPresetsState& state, const std::string& programDir) {
    return platform::ReplaceFileSafely(PresetsFilePath(programDir), print::FormatPrinterPresets(state.Presets));
}

}  // namespace yal::workbench
