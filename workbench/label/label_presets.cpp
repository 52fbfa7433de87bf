/*
 * Turns the preset table into start values and into the header array of a new label file, walking
 * the table by index both times.
 */
#include "workbench/label/label_presets.hpp"

namespace yal::workbench {

void SetLabelDefaults(LabelPresetValues& presets) {
    for (std::size_t i = 0; i < kLabelPresetCount; ++i)
        presets.values[i] = std::string(kLabelPresetFields[i].defaultValue);
}

std::array<std::string, label::kHeaderCount> LabelFileHeaders(const LabelPresetValues& presets) {
    std::array<std::string, label::kHeaderCount> headers;
    // Header numbers count from 1, the array from 0.
    for (std::size_t i = 0; i < kLabelPresetCount; ++i)
        headers[static_cast<std::size_t>(kLabelPresetFields[i].header - 1)] = presets.values[i];
    return headers;
}

}  // namespace yal::workbench
