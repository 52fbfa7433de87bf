/*
 * Asks for a style letter and a character code in one answer, such as E#127, and turns the mask
 * file of that character into its data file. ConvertFontMask sets the help context around
 * AskAndConvert, which checks the form of the answer and that the mask exists before Convert runs.
 * Convert derives both file names, leaves the work to font::ConvertMaskFile and shows the outcome.
 * A fault in a row of the mask is explained by ShowFault first and then followed by a second
 * notice naming the mask.
 */
#include "workbench/font/font_convert_command.hpp"

#include <string>

#include "common/hex_text.hpp"
#include "font/mask_conversion.hpp"
#include "font/mask_file.hpp"
#include "font/workshop_files.hpp"
#include "platform/cp437.hpp"
#include "platform/files/host_file.hpp"
#include "workbench/font/font_notices.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/wait_window.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

constexpr std::uint16_t kConvertHelpContext = 17;
// One style letter and the longest code: E#127 fits, E#12345 is too long.
constexpr std::size_t kAnswerLength = 1 + font::kCharCodeLength;

using Kind = font::MaskFault::Kind;
using Outcome = font::MaskFileConversion::Outcome;

// The answer names two files: a longer one, a wildcard or a path separator would name
// other files than a mask of the font workshop.
bool IsStyleAndCode(std::string_view answer) {
    // Only length and characters are looked at; whether the letter is a style is not decided here.
    return answer.size() <= kAnswerLength && answer.find_first_of("*?/\\") == std::string_view::npos;
}

constexpr std::string_view kPinRuleLine1 = "Eine Nadel wird zweimal unmittelbar nacheinander";
constexpr std::string_view kPinRuleLine2 = "abgefeuert.    Mindestens 1 Spalte frei lassen !";

std::string RowFormat(int row) { return "Falsches Zeilenformat in Zeile " + std::to_string(row); }

// The notice of a fault; true when it was one of a row, which gets the second notice.
bool ShowFault(tui::ViewHost& host, const font::MaskFault& fault) {
    std::string row = std::to_string(fault.row);
    switch (fault.kind) {
        case Kind::None: return false;
        case Kind::NotAMask: ShowNotice(host, "Keine Fontdatei / falsches Dateiformat"); return false;
        case Kind::WrongStyle: ShowNotice(host, "Keine oder falsche Schriftart eingegeben"); return false;
        case Kind::MissingColon: ShowCentredNotice(host, {RowFormat(fault.row), "", "erwarte Doppelpunkt"}); break;
        case Kind::WrongWidth:
            // The length is the number of cells found, so a row of 30 cells with one too many
            // reports 31.
            ShowCentredNotice(host, {RowFormat(fault.row), "", "Falsche Spaltenanzahl " + std::to_string(fault.length)});
            break;
        case Kind::AdjacentDots:
            // The column is that of the second dot: neighbours in columns 3 and 4 report column 4.
            ShowCentredNotice(host, {"Fehler in Zeile " + row + " / Spalte " + std::to_string(fault.column), kPinRuleLine1,
                                     kPinRuleLine2});
            break;
        case Kind::DotsAcrossEdge:
            // Here the pair meets where the end of the row joins its beginning, so column 1 is
            // fixed and the fault gives the other, for example 11.
            ShowCentredNotice(host, {"Fehler in Zeile " + row + " / Spalte 1 und " + std::to_string(fault.column),
                                     kPinRuleLine1, kPinRuleLine2});
            break;
    }
    // Reached by the cases that break; the faults without a row have returned false above.
    return true;
}

void Convert(tui::ViewHost& host, const std::string& answer, const WorkbenchState& state) {
    std::string maskName = font::MaskFileName(answer);
    // The index is valid because AskAndConvert lets no empty answer through. An answer of one
    // letter leaves an empty code, which substr(1) allows.
    char styleLetter = UpperCase(answer.substr(0, 1))[0];
    std::string code = answer.substr(1);
    // The style letter of the data file is upper case, whatever the answer's was.
    std::string dataName = font::DataFileName(std::string(1, styleLetter) + code);
    font::MaskFileConversion conversion =
        font::ConvertMaskFile(maskName, dataName, styleLetter, code, {state.Pins24, state.UpperEight});
    switch (conversion.outcome) {
        case Outcome::ReadFailed: ShowFailure(host, "Fehler beim Lesen von", maskName, conversion.reason); return;
        case Outcome::NotConverted:
            if (ShowFault(host, conversion.fault)) ShowCentredNotice(host, {"Fehler beim Convertieren in", "", maskName});
            return;
        case Outcome::WriteFailed: ShowWriteFailure(host, dataName, conversion.reason); return;
        case Outcome::Written: ShowCentredNotice(host, {"F E R T I G  mit Convertieren", "", maskName}); return;
    }
}

void AskAndConvert(YalApplication& application) {
    application.state().InputBuffer.clear();
    application.InputDialog("Maske in Daten konvertieren / Eingabe z.B. E#127");
    std::string answer = application.state().InputBuffer;
    if (!application.state().InputAccepted || answer.empty()) return;
    // This comes before the file lookup, so a name with a wildcard or a path is never looked up.
    if (!IsStyleAndCode(answer)) {
        ShowInputError(application, answer);
        return;
    }
    // A mask that is not there is passed over without a word.
    if (!platform::IsExistingFile(font::MaskFileName(answer))) return;
    // The window lives until this function returns, so the notices of Convert appear while it is
    // still open.
    WaitWindow wait(application, tui::Rect(0, 0, 70, 4), true, "BITTE WARTEN !",
                    "\x03" + font::MaskFileName(answer) + " wird convertiert...");
    Convert(application, answer, application.state());
}

}  // namespace

void ConvertFontMask(YalApplication& application) {
    // Set and cleared outside AskAndConvert, so that its early returns also end with the context
    // back at 0.
    application.helpCtx = kConvertHelpContext;
    AskAndConvert(application);
    application.helpCtx = 0;
}

}  // namespace yal::workbench
