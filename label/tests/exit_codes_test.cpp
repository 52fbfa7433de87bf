/*
 * Checks the line of text that ExitCodeMeaning gives for an exit code, for the program's own codes
 * as well as for run-time errors.
 */
#include <gtest/gtest.h>

#include "label/exit_codes.hpp"
#include "platform/cp437.hpp"

namespace yal::label {
namespace {

TEST(ExitCodeMeaning, EachCodeHasItsLineAndOthersNone) {
    struct Case {
        int code;
        std::string meaning;
    };
    const Case cases[] = {
        {exit_code::kDone, ""},
        {exit_code::kSerialNotStored, "Zugriff verweigert - Seriennummer nicht gespeichert"},
        {exit_code::kPrinterNotReady, "Der Drucker ist nicht bereit - nichts gedruckt"},
        {exit_code::kBadInput, "Falsche Zahl in der Eingabe - nichts gedruckt"},
        {exit_code::kLabelFileBusy, "Labeldatei belegt, nicht schreibbar oder mit zweitem Namen"},
        {2, "Laufzeitfehler: Datei nicht gefunden"},
        {29, "Laufzeitfehler: Schreib-/Lesefehler"},
        {101, Cp437("Laufzeitfehler: Datenträger voll")},
        {exit_code::kCodeFault, "Ein Code im Labeltext ist nicht druckbar - nichts gedruckt"},
        {exit_code::kRunInterrupted, "Ein Lauf wurde unterbrochen - nichts gedruckt"},
        {50, "Laufzeitfehler: Schreib-/Lesefehler"},  // above the own codes: a DOS error again
        {130, ""},                                     // a signal, not the label printer's
    };
    // An empty meaning stands for a code with nothing to explain, such as a finished run. Codes 29
    // and 50 share the general read and write error text, while 2 and 101 have their own. The text
    // with an umlaut is compared in code page 437.
    for (const Case& c : cases) EXPECT_EQ(ExitCodeMeaning(c.code), c.meaning) << c.code;
}

}  // namespace
}  // namespace yal::label
