#include "workbench/label/label_presets.hpp"

namespace yal::workbench {

const std::array<LabelPresetField, kLabelPresetCount> kLabelPresetFields = {{
    {20, "~SACH_NUMMER~", label::header::PartNumber},
    {8, "0", label::header::LastSerialNumber},
    {2, "6", label::header::SerialColumns},
    {3, "36", label::header::LineSpacing9},
    {3, "30", label::header::LineSpacing24},
    {5, "", label::header::CorrectionInterval},
    {3, "", label::header::Correction9},
    {3, "", label::header::Correction24},
    {128, "", label::header::TabStops},
    {2, "1", label::header::LabelsAcross},
    {3, "36", label::header::BlockFeed9},
    {3, "30", label::header::BlockFeed24},
    {3, "0", label::header::PrintStart9},
    {3, "0", label::header::PrintStart24},
    {2, "09", label::header::PrinterType},
    {12, "", label::header::CharacterSetFile},
    {4, "LPT1", label::header::PrinterPort},
    {2, "0", label::header::BigFeed},
    {2, "", label::header::PageFeed},
    {12, "", label::header::ImportFile},
}};

void SetLabelDefaults(LabelPresetValues& presets) {
    for (std::size_t i = 0; i < kLabelPresetCount; ++i)
        presets.values[i] = std::string(kLabelPresetFields[i].defaultValue);
}

std::array<std::string, label::kHeaderCount> LabelFileHeaders(const LabelPresetValues& presets) {
    std::array<std::string, label::kHeaderCount> headers;
    for (std::size_t i = 0; i < kLabelPresetCount; ++i)
        headers[static_cast<std::size_t>(kLabelPresetFields[i].header - 1)] = presets.values[i];
    return headers;
}

}  // namespace yal::workbench
