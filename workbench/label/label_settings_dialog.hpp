#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tui/dialog.hpp"
#include "tui/input_line.hpp"
#include "workbench/label/label_presets.hpp"

namespace yal::workbench {

class YalApplication;

inline constexpr std::uint16_t kLabelSettingsHelpContext = 8;

// The dialog of the label presets, 70 × 21 at column 5, row 1 of the desktop: one input
// line per preset, the first 17 with a history list, and the buttons Ok and Abbruch.
class LabelSettingsDialog : public tui::Dialog {
public:
    explicit LabelSettingsDialog(std::string title);

    // The input lines in the order of the presets.
    void Fill(const LabelPresetValues& presets);
    void ReadInto(LabelPresetValues& presets) const;

private:
    std::array<tui::InputLine*, kLabelPresetCount> inputs_{};
};

// Shows the dialog filled from the presets; Ok copies every value back, Abbruch or Esc
// leaves them. Returns whether it was confirmed.
bool RunLabelSettingsDialog(YalApplication& application, LabelPresetValues& presets, std::string_view title);

}  // namespace yal::workbench
