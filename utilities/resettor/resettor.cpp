#include "utilities/resettor/resettor.hpp"

#include "common/port_routines.hpp"
#include "platform/cp437.hpp"

namespace yal::resettor {
namespace {

// As glyphner's: a batch file can tell a reset that did not reach the printer.
constexpr int kPrinterNotReady = 2;

void WriteHelp(Console& console) {
    console.WriteLine(Cp437("Mit RESETTOR.EXE können Sie Ihren Drucker initialisieren (RESET)."));
    console.WriteLine(Cp437("Das verwendete Druckerport muß als Parameter angegeben werden."));
    console.WriteLine(Cp437("Beispiel: RESETTOR LPT2"));
    console.WriteLine(Cp437("Der Drucker am Port LPT2 wird initialisiert."));
}

}  // namespace

int RunResettor(const std::vector<std::string>& arguments, Console& console) {
    console.WriteLine(Cp437("RESETTOR  ·  Drucker-Reset für ESC/P-Drucker"));
    if (arguments.empty()) {
        WriteHelp(console);
        return 0;
    }
    const std::string& port = arguments.front();
    if (PrinterReady(port) && ResetPrinter(port).ok()) {
        console.WriteLine(Cp437("Drucker-RESET wurde ausgeführt"));
    } else {
        Beep3();
        Beep3();
        console.WriteLine("Drucker nicht bereit");
        return kPrinterNotReady;
    }
    return 0;
}

}  // namespace yal::resettor
