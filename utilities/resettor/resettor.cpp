#include "utilities/resettor/resettor.hpp"

#include "common/own_output.hpp"
#include "common/port_routines.hpp"
#include "platform/cp437.hpp"
#include "platform/printer/printer_ports.hpp"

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

// What a file named in place of a port holds after a reset: the reset command, nothing else.
constexpr std::string_view kReset = "\x1b@";

bool IsResetFileStart(std::string_view start) { return start == kReset; }

// A name that is no port is a file that receives the reset; a file that already holds
// anything else (a letter named by mistake) stays as it is.
bool IsForeignFile(const std::string& destination) {
    return platform::PrinterNumber(destination) < 0 && !MayReplaceWithOutput(destination, kReset.size() + 1, IsResetFileStart);
}

}  // namespace

int RunResettor(const std::vector<std::string>& arguments, Console& console) {
    console.WriteLine(Cp437("RESETTOR  ·  Drucker-Reset für ESC/P-Drucker"));
    if (arguments.empty() || arguments.front() == "/?") {
        WriteHelp(console);
        return 0;
    }
    const std::string& port = arguments.front();
    if (IsForeignFile(port)) {
        Beep3();
        console.WriteLine(port + Cp437(" ist keine Reset-Datei von RESETTOR und wird nicht überschrieben"));
        return kRefused;
    }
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
        return kPrinterNotReady;
    }
    return 0;
}

}  // namespace yal::resettor
