#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "label/label_file.hpp"
#include "workbench/shell/part_state.hpp"

namespace yal::workbench {

inline constexpr std::size_t kLabelPresetCount = 20;

// One preset of a new label file: how long it may be, what it starts as, and the label
// file header it fills.
struct LabelPresetField {
    int maxLength;
    std::string_view defaultValue;
    int header;
};

// The presets in the order of the settings dialog's input lines, which fill and read them
// in sequence.
inline constexpr const std::array<LabelPresetField, kLabelPresetCount> kLabelPresetFields = {{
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

// The values the next new label file starts from: the defaults at start-up, then what the
// settings dialog last confirmed. They live for the run only and are never stored.
struct LabelPresetValues {
    std::array<std::string, kLabelPresetCount> values;
};

// What the label workshop keeps for the run, handed to its commands and dialog.
struct LabelPresetsState : PartState {
    LabelPresetValues LabelPresets;
};

// Gives every preset its default.
void SetLabelDefaults(LabelPresetValues& presets);

// The 25 header values of a new label file written from the presets; the headers no
// preset fills stay empty.
std::array<std::string, label::kHeaderCount> LabelFileHeaders(const LabelPresetValues& presets);

}  // namespace yal::workbench
