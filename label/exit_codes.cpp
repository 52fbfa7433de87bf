/*
 * Turns the label printer's numeric exit code into one German line by testing number ranges in a
 * fixed order. The single code 5 is settled first, then the printer's own block from 40 to 49,
 * then the remaining numbers from 1 to 127 as DOS errors. What is left, such as 0, gives an empty
 * string.
 */
#include "label/exit_codes.hpp"

#include "platform/cp437.hpp"
#include "platform/host_error.hpp"

namespace yal::label {
namespace {

constexpr int kFirstOwnCode = exit_code::kBadInput;
// A new code above 49 needs this bound moved and a case in OwnMeaning; otherwise 50 would be
// reported as a run-time error.
constexpr int kLastOwnCode = exit_code::kRunInterrupted;
// A run-time error carries a DOS error number, which stays below the label printer's own
// codes or lies in the hundreds (101 disk full, 103 file not open).
constexpr int kLastDosError = 127;

std::string OwnMeaning(int code) {
    switch (code) {
        case exit_code::kBadInput: return "Falsche Zahl in der Eingabe - nichts gedruckt";
        case exit_code::kNoLabelFile: return "Labeldatei fehlt oder hat keinen Labeltext";
        case exit_code::kBadPort: return Cp437("Ungültiges Druckerport in der Labeldatei");
        case exit_code::kPrinterNotReady: return "Der Drucker ist nicht bereit - nichts gedruckt";
        case exit_code::kBadLabelValue: return "Fehlerhafter Wert in der Labeldatei";
        case exit_code::kCharacterSetFault: return "Fehler mit der Sonderzeichendatei";
        case exit_code::kImportFault: return "Fehler mit der Importdatei";
        case exit_code::kLabelFileBusy: return "Labeldatei belegt, nicht schreibbar oder mit zweitem Namen";
        case exit_code::kCodeFault: return "Ein Code im Labeltext ist nicht druckbar - nichts gedruckt";
        case exit_code::kRunInterrupted: return "Ein Lauf wurde unterbrochen - nichts gedruckt";
        default: return {};
    }
}

}  // namespace

std::string ExitCodeMeaning(int code) {
    // 5 is also a DOS error number, so this test must come before the DOS range, which would
    // otherwise take it.
    if (code == exit_code::kSerialNotStored) return "Zugriff verweigert - Seriennummer nicht gespeichert";
    if (code >= kFirstOwnCode && code <= kLastOwnCode) return OwnMeaning(code);
    if (code > 0 && code <= kLastDosError) return "Laufzeitfehler: " + Cp437(platform::DosErrorText(code));
    return {};
}

}  // namespace yal::label
