/*
 * Shows the presets dialog and carries its values back into the run. The controls are filled from
 * the presets in memory, and a struct of pointers remembers them so that the typed texts can be
 * read once the dialog has closed with OK. The typed record is saved first if asked for; after
 * that the port is upper-cased and the record goes through the range rules. That order lets the
 * file keep what was typed while the run works with values in range.
 */
#include "workbench/print/printer_presets_dialog.hpp"

#include <memory>

#include "common/hex_text.hpp"
#include "platform/cp437.hpp"
#include "tui/button.hpp"
#include "tui/cluster.hpp"
#include "tui/dialog.hpp"
#include "tui/input_line.hpp"
#include "tui/static_text.hpp"
#include "workbench/print/printer_presets_state.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/settings.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

constexpr std::uint16_t kPresetsHelp = 43;
// Ten bits, one for each check box: bit 0 is the form feed, bit 9 (0x0200) the saving.
constexpr std::uint16_t kOptionBoxes = 0x03FF;

// Borrowed pointers: the dialog owns the controls, so they may be read only while it exists.
struct PresetControls {
    tui::InputLine* linesPerPage = nullptr;
    tui::InputLine* topMargin = nullptr;
    tui::InputLine* leftMargin = nullptr;
    tui::InputLine* pageInches = nullptr;
    tui::InputLine* driverName = nullptr;
    tui::InputLine* port = nullptr;
    tui::CheckBoxes* options = nullptr;
};

tui::InputLine* AddInput(tui::Dialog& dialog, tui::Rect bounds, std::size_t length, const std::string& text) {
    auto* input = dialog.Insert(std::make_unique<tui::InputLine>(bounds, static_cast<int>(length)));
    input->SetText(text);
    return input;
}

tui::InputLine* AddNumber(tui::Dialog& dialog, int row, const char* label, const std::string& text) {
    tui::InputLine* input = AddInput(dialog, tui::Rect(30, row, 35, row + 1), print::kPresetNumberLength, text);
    dialog.Insert(std::make_unique<tui::Label>(tui::Rect(2, row, 30, row + 1), Cp437(label), input));
    return input;
}

tui::InputLine* AddName(tui::Dialog& dialog, int column, const char* label, const std::string& text) {
    tui::InputLine* input =
        AddInput(dialog, tui::Rect(column, 11, column + 15, 12), print::kPresetNameLength, text);
    dialog.Insert(std::make_unique<tui::Label>(tui::Rect(column, 10, column + 15, 11), label, input));
    return input;
}

// An item's place in the list is its bit in the options, so moving one changes what saved files
// mean. With 513 = 1 + 512 the first and the last box are ticked.
tui::CheckBoxes* AddOptions(tui::Dialog& dialog, std::uint16_t options) {
    std::vector<std::string> items;
    for (const char* item : {"~F~ormFeed Seitenvorschub", "~N~ummerierung der Seiten", "~C~ondensed Schmalschrift",
                             "L~Q~ Schönschrift", "~E~lite-Zeichenbreite", "~8~ Zeilen pro Zoll",
                             "~P~roportional mit NLQ", "~D~oppeldruck", "Reset vor dem Ausdruck",
                             "Einstellung ~S~peichern"})
        items.push_back(Cp437(item));
    auto* boxes = dialog.Insert(std::make_unique<tui::CheckBoxes>(tui::Rect(36, 2, 67, 12), std::move(items)));
    boxes->value = options & kOptionBoxes;
    return boxes;
}

// Tab walks the input lines in the order they are inserted here: the four numbers, the driver, the
// port.
std::unique_ptr<tui::Dialog> MakePresetsDialog(const print::PrinterPresets& presets, PresetControls& controls) {
    auto dialog = std::make_unique<tui::Dialog>(tui::Rect(0, 0, 69, 17), "Drucker-Voreinstellung");
    dialog->options |= tui::ofCentered;
    dialog->helpCtx = kPresetsHelp;
    controls.linesPerPage = AddNumber(*dialog, 2, "Text~Z~eilen pro Seite ...:", presets.LinesPerPage);
    controls.topMargin = AddNumber(*dialog, 4, "Oberer ~R~and 0-40 Zeilen :", presets.TopMargin);
    controls.leftMargin = AddNumber(*dialog, 6, "~L~inker Rand 0-80 Spalten:", presets.LeftMargin);
    controls.pageInches = AddNumber(*dialog, 8, "Seitenlänge ~1~-22 Zoll ..:", presets.PageInches);
    controls.driverName = AddName(*dialog, 2, "~T~reibername", presets.DriverName);
    controls.port = AddName(*dialog, 18, "Dr~u~ckerPort", presets.PresetPort);
    controls.options = AddOptions(*dialog, presets.Options);
    dialog->Insert(std::make_unique<tui::StaticText>(
        tui::Rect(3, 12, 35, 16),
        Cp437("Treiber = Übersetzungstabelle\rPort = PRN, LPT1, LPT2, LPT3\roder Dateiname für 'drucken'\r"
              "in eine Datei.")));
    dialog->Insert(std::make_unique<tui::Button>(tui::Rect(38, 13, 50, 15), " ~O~k", cmOK, tui::bfDefault));
    dialog->Insert(std::make_unique<tui::Button>(tui::Rect(53, 13, 65, 15), "Abbruch", cmCancel, tui::bfNormal));
    controls.linesPerPage->Select();
    return dialog;
}

// Option bits above the ten boxes are carried over from the old presets. Old options of 0x0601
// with just the first box ticked give 0x0400 | 0x0001 = 0x0401.
print::PrinterPresets TypedPresets(const print::PrinterPresets& presets, const PresetControls& controls) {
    auto options = static_cast<std::uint16_t>((presets.Options & ~kOptionBoxes) | (controls.options->value & kOptionBoxes));
    return print::CutToFieldLengths({controls.linesPerPage->text(), controls.topMargin->text(),
                                     controls.leftMargin->text(), controls.pageInches->text(),
                                     controls.driverName->text(), controls.port->text(), options});
}

}  // namespace

void PrinterPresetsDialog(YalApplication& application, PrinterPresetsState& presetsState) {
    application.helpCtx = kPresetsHelp;
    print::PrinterPresets& presets = presetsState.Presets;
    PresetControls controls;
    auto dialog = MakePresetsDialog(presets, controls);
    if (application.ExecuteDialog(*dialog) == cmOK) {
        presets = TypedPresets(presets, controls);
        // presets refers to the record inside presetsState, so the assignment above is already
        // what gets saved. A failed save is reported, and the typed values still apply to the run.
        if ((presets.Options & print::option::SavePresets) &&
            !SavePrinterPresets(presetsState, application.state().ProgramDir))
            ShowAccessDenied(application);
        presets.PresetPort = UpperCase(presets.PresetPort);
        application.state().PrinterPort = presets.PresetPort;
    }
    // Runs after either button; after OK the driver's path has to follow a changed name. The
    // record is passed by value, so the state's own presets are copied before they are assigned
    // over.
    AdoptPrinterPresets(presetsState, presets, application.state().ProgramDir);
    application.helpCtx = 0;
}

}  // namespace yal::workbench
