#include "workbench/print/printer_presets_state.hpp"

#include <filesystem>
#include <system_error>

#include "platform/files/dos_path.hpp"
#include "platform/files/host_file.hpp"

namespace yal::workbench {
namespace {

bool NameIsTaken(const std::string& dosName) {
    std::error_code error;
    return std::filesystem::symlink_status(platform::HostPath(dosName), error).type() !=
           std::filesystem::file_type::not_found;
}

}  // namespace

print::PrinterPresets Presets;
std::string DriverPath;

std::string PresetsFilePath(const std::string& programDir) { return programDir + std::string(print::kPresetsFileName); }

print::PageSettings PresetPageSettings() { return print::PageSettingsOf(Presets); }

void SetPrinterPresetDefaults(const std::string& programDir) {
    AdoptPrinterPresets(print::PrinterPresets{}, programDir);
}

void AdoptPrinterPresets(print::PrinterPresets presets, const std::string& programDir) {
    Presets = print::CutToFieldLengths(std::move(presets));
    print::ApplyRangeRules(Presets);
    DriverPath = programDir + "TREIBER\\" + Presets.DriverName;
}

void LoadPrinterPresets(const std::string& programDir) {
    std::string path = PresetsFilePath(programDir);
    // A missing file is made from the presets in memory; where it cannot be, the workbench
    // runs on them without a word, as it does without its configuration file.
    if (!NameIsTaken(path)) {
        (void)SavePrinterPresets(programDir);
        return;
    }
    if (!platform::IsExistingFile(path)) return;
    auto bytes = platform::ReadFileBytes(path);
    if (!bytes) return;
    if (auto presets = print::ParsePrinterPresets(*bytes)) AdoptPrinterPresets(*presets, programDir);
}

Status SavePrinterPresets(const std::string& programDir) {
    return platform::ReplaceFileSafely(PresetsFilePath(programDir), print::FormatPrinterPresets(Presets));
}

}  // namespace yal::workbench
