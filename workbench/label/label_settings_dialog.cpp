/*
 * Builds the dialog for the label presets from a layout table and moves the values between its
 * input lines and the presets. The layout table, the field table and inputs_ share one index, so
 * entry i means the same preset in all three. RunLabelSettingsDialog fills the lines, runs the
 * dialog and reads them back only when it was not cancelled.
 */
#include "workbench/label/label_settings_dialog.hpp"

#include <string>

#include "platform/cp437.hpp"
#include "tui/button.hpp"
#include "tui/history.hpp"
#include "tui/static_text.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

// Where a preset's input line stands and what its caption says. The left column's
// captions stand before their lines, each line with a history list; the right column's
// stand above them. A caption draws one blank before its text.
struct PresetLine {
    std::string_view caption;
    int column;
    int row;
    int width;
    std::uint16_t historyId;  // 0: none
};

constexpr int kLeftWidth = 22;
constexpr int kRightCaptionColumn = 51;
constexpr int kRightEdge = 68;

// One row for each entry of kLabelPresetFields, in the same order: the constructor pairs them by
// index, so a row moved here alone would put its caption on another preset's line.
const std::array<PresetLine, kLabelPresetCount> kPresetLines = {{
    {"~S~achnummer__________:", 25, 2, kLeftWidth, 18},
    {"Serien-~N~ummer_______:", 25, 3, kLeftWidth, 19},
    {"Druckspalten Ser.Nr_:", 25, 4, kLeftWidth, 20},
    {"Zeilen in N/216\"(09):", 25, 5, kLeftWidth, 21},
    {"Zeilen in N/180\"(24):", 25, 6, kLeftWidth, 22},
    {"Korr. nach N Blocks :", 25, 7, kLeftWidth, 23},
    {"Korr. in N/216\" (09):", 25, 8, kLeftWidth, 24},
    {"Korr. in N/180\" (24):", 25, 9, kLeftWidth, 25},
    {"Tabulatoren in mm __:", 25, 10, kLeftWidth, 26},
    {"Anzahl Schilder Hor.:", 25, 11, kLeftWidth, 27},
    {"Abst. V. N/216\" (09):", 25, 12, kLeftWidth, 28},
    {"Abst. V. N/180\" (24):", 25, 13, kLeftWidth, 29},
    {"Beginn   N/216\" (09):", 25, 14, kLeftWidth, 30},
    {"Beginn   N/180\" (24):", 25, 15, kLeftWidth, 31},
    {"Druckertyp 09 od. 24:", 25, 16, kLeftWidth, 32},
    {"Sonderzeichendatei _:", 25, 17, kLeftWidth, 33},
    {"Druckerport LPT1..3 :", 25, 18, kLeftWidth, 34},
    {"Zusatz-Vorschub", 52, 3, 5, 0},
    {"Seitenvorschub", 57, 6, 4, 0},
    {"Importdatei", 52, 9, 14, 0},
}};

// The texts beside the right column's lines.
struct SideText {
    std::string_view text;
    int column;
    int row;
};
// Row 6 reads "nach", the input line at columns 57 to 60, then "Blocks" at 62. A right-hand line
// that moves needs its texts here moved too.
const std::array<SideText, 3> kSideTexts = {{
    {"Zeilen", 58, 3},
    {"nach", 52, 6},
    {"Blocks", 62, 6},
}};

// The history number decides the side. With one, the caption runs from column 2 up to the line;
// without one, it takes the row above the line. "Seitenvorschub" has its line on row 6, so its
// caption stands on row 5.
tui::Rect CaptionBounds(const PresetLine& line) {
    if (line.historyId != 0) return tui::Rect(2, line.row, line.column, line.row + 1);
    return tui::Rect(kRightCaptionColumn, line.row - 1, kRightEdge, line.row);
}

}  // namespace

LabelSettingsDialog::LabelSettingsDialog(std::string title)
    : tui::Dialog(tui::Rect(5, 1, 75, 22), std::move(title)) {
    helpCtx = kLabelSettingsHelpContext;
    for (std::size_t i = 0; i < kLabelPresetCount; ++i) {
        const PresetLine& line = kPresetLines[i];
        tui::Rect bounds(line.column, line.row, line.column + line.width, line.row + 1);
        // The input line goes in first because its label and its history list are both given the
        // pointer that Insert returns. The dialog owns the line; inputs_ only refers to it.
        inputs_[i] = Insert(std::make_unique<tui::InputLine>(bounds, kLabelPresetFields[i].maxLength));
        Insert(std::make_unique<tui::Label>(CaptionBounds(line), Cp437(line.caption), inputs_[i]));
        // The history list takes the three columns right of the line: a left line starts at 25 and
        // is 22 wide, so the list covers columns 47 to 49.
        if (line.historyId != 0)
            Insert(std::make_unique<tui::History>(tui::Rect(bounds.b.x, line.row, bounds.b.x + 3, line.row + 1),
                                                  inputs_[i], line.historyId));
    }
    for (const SideText& side : kSideTexts) {
        // Bytes equal columns here because the texts are plain ASCII; one with an umlaut would
        // have to go through Cp437 first, as the captions do.
        int width = static_cast<int>(side.text.size());
        Insert(std::make_unique<tui::StaticText>(tui::Rect(side.column, side.row, side.column + width, side.row + 1),
                                                 std::string(side.text)));
    }
    Insert(std::make_unique<tui::Button>(tui::Rect(54, 15, 66, 17), "~O~k", tui::cmOK, tui::bfDefault));
    Insert(std::make_unique<tui::Button>(tui::Rect(54, 18, 66, 20), "Abbruch", tui::cmCancel, tui::bfNormal));
    // The cursor starts in the first preset, whatever was inserted last.
    inputs_[0]->Select();
}

void LabelSettingsDialog::Fill(const LabelPresetValues& presets) {
    for (std::size_t i = 0; i < kLabelPresetCount; ++i) inputs_[i]->SetText(presets.values[i]);
}

void LabelSettingsDialog::ReadInto(LabelPresetValues& presets) const {
    for (std::size_t i = 0; i < kLabelPresetCount; ++i) presets.values[i] = inputs_[i]->text();
}

bool RunLabelSettingsDialog(YalApplication& application, LabelPresetValues& presets, std::string_view title) {
    // The braces matter: with round brackets this line would declare a function.
    LabelSettingsDialog dialog{std::string(title)};
    dialog.Fill(presets);
    if (application.ExecuteDialog(dialog) == tui::cmCancel) return false;
    // Copied only after the dialog has ended, so a cancelled edit never reaches the presets.
    dialog.ReadInto(presets);
    return true;
}

}  // namespace yal::workbench
