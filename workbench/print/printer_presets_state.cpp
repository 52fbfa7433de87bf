#include "workbench/print/printer_presets_state.hpp"

#include <filesystem>
#include <system_error>

#include "platform/files/dos_path.hpp"
#include "platform/files/host_file.hpp"
#include "workbench/shell/workbench_state.hpp"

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

std::string PresetsFilePath() { return ProgramDir + std::string(print::kPresetsFileName); }

print::PageSettings PresetPageSettings() { return print::PageSettingsOf(Presets); }

void SetPrinterPresetDefaults() { AdoptPrinterPresets(print::PrinterPresets{}); }

void AdoptPrinterPresets(print::PrinterPresets presets) {
    Presets = print::CutToFieldLengths(std::move(presets));
    print::ApplyRangeRules(Presets);
    DriverPath = ProgramDir + "TREIBER\\" + Presets.DriverName;
}

void LoadPrinterPresets() {
    std::string path = PresetsFilePath();
    // A missing file is made from the presets in memory; where it cannot be, the workbench
    // runs on them without a word, as it does without its configuration file.
    if (!NameIsTaken(path)) {
        (void)SavePrinterPresets();
        return;
    }
    if (!platform::IsExistingFile(path)) return;
    auto bytes = platform::ReadFileBytes(path);
    if (!bytes) return;
    if (auto presets = print::ParsePrinterPresets(*bytes)) AdoptPrinterPresets(*presets);
}

Status SavePrinterPresets() {
    return platform::ReplaceFileSafely(PresetsFilePath(), print::FormatPrinterPresets(Presets));
}

}  // namespace yal::workbench
