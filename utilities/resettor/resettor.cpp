#include "utilities/resettor/resettor.hpp"

#include "common/port_routines.hpp"
#include "platform/cp437.hpp"

namespace yal::resettor {
namespace {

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
    Status reset = PrinterReady(port) ? ResetPrinter(port) : Status(Error{});
    if (reset.ok()) {
        console.WriteLine(Cp437("Drucker-RESET wurde ausgeführt"));
    } else {
        Beep3();
        Beep3();
        console.WriteLine("Drucker nicht bereit");
        // A file named in place of a port may be refused for a reason of its own (another
        // user's link, a write-protected file): the user learns which.
        if (!reset.error().message.empty()) console.WriteLine(reset.error().message);
    }
    return 0;
}

}  // namespace yal::resettor
