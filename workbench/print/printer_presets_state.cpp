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

std::string PresetsFilePath() { return ProgramDir + std::string(print::kPresetsFileName); }

print::PageSettings PresetPageSettings(const PrinterPresetsState& state) {
    return print::PageSettingsOf(state.Presets);
}

void SetPrinterPresetDefaults(PrinterPresetsState& state) { AdoptPrinterPresets(state, print::PrinterPresets{}); }

void AdoptPrinterPresets(PrinterPresetsState& state, print::PrinterPresets presets) {
    state.Presets = print::CutToFieldLengths(std::move(presets));
    print::ApplyRangeRules(state.Presets);
    state.DriverPath = ProgramDir + "TREIBER\\" + state.Presets.DriverName;
}

void LoadPrinterPresets(PrinterPresetsState& state) {
    std::string path = PresetsFilePath();
    // A missing file is made from the presets in memory; where it cannot be, the workbench
    // runs on them without a word, as it does without its configuration file.
    if (!NameIsTaken(path)) {
        (void)SavePrinterPresets(state);
        return;
    }
    if (!platform::IsExistingFile(path)) return;
    auto bytes = platform::ReadFileBytes(path);
    if (!bytes) return;
    if (auto presets = print::ParsePrinterPresets(*bytes)) AdoptPrinterPresets(state, *presets);
}

Status SavePrinterPresets(const PrinterPresetsState& state) {
    return platform::ReplaceFileSafely(PresetsFilePath(), print::FormatPrinterPresets(state.Presets));
}

}  // namespace yal::workbench
