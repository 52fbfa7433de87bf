#include "utilities/glyphner/glyphner.hpp"

#include "common/hex_text.hpp"
#include "common/port_routines.hpp"
#include "font/download.hpp"
#include "platform/cp437.hpp"
#include "platform/file_links.hpp"

namespace yal::glyphner {
namespace {

constexpr int kFailure = 2;

void WriteHelp(Console& console) {
    static constexpr const char* kHelp[] = {
        "Mit GLYPHNER.EXE können Sie einen mit MATRIXEL erstellten Zeichensatz",
        "zum Drucker senden. Das Programm ist Parametergesteuert und läßt sich",
        "deshalb in einer Batchdatei ansprechen um z.B. vor dem Laden einer",
        "Textverarbeitung einen eigenen Zeichensatz zum Drucker zu senden.",
        "Bei nicht vorhandener Zeichensatzdatei oder nicht bereitem Drucker",
        "setzt GLYPHNER Errorlevel 2. Der Errorlevel 2 kann in der Batchdatei",
        "abgefragt werden um den Start des Anwendungsprogramms abzubrechen.",
        "Bei der Eingabe gelten die gleichen Namenskonventionen wie im Menü",
        "MATRIXEL│SENDE ZEICHEN von MATRIXEL (MX.EXE).",
        "Der Name der zu sendenden Datendatei wird von GLYPHNER.EXE",
        "automatisch erzeugt. Zusätzlich muß das verwendete Druckerport",
        "angegeben werden.",
        "Beispiel: GLYPHNER P#127 LPT2",
        "Der Zeichensatz in der Datendatei FNTP#127.DAT",
        "wird zum Drucker am Port LPT2 gesendet.",
    };
    for (const char* line : kHelp) console.WriteLine(Cp437(line));
}

// The sending itself failed (device error, disk full): say so; the batch file sees 2.
int ReportSendFailure(Console& console, const std::string& port, const Error& error) {
    Beep3();
    console.WriteLine("Fehler beim Senden an " + port + ": " + error.message);
    return kFailure;
}

}  // namespace

int RunGlyphner(const std::vector<std::string>& arguments, Console& console) {
    console.WriteLine(Cp437("GLYPHNER  ·  Zeichensatz zum Drucker senden"));
    // Without a destination there is nothing to send to: the help tells how it is called.
    if (arguments.size() < 2 || arguments[0].empty() || arguments[1].empty()) {
        WriteHelp(console);
        return kFailure;
    }
    const std::string& port = arguments[1];
    std::string dataFile = "FNT" + arguments[0] + ".DAT";
    // The preamble would empty the data file before it is read.
    if (platform::SameFile(dataFile, port)) {
        Beep3();
        console.WriteLine(port + " ist die Datendatei selbst, nichts gesendet");
        return kFailure;
    }
    if (!PrinterReady(port)) {
        Beep3();
        Beep3();
        console.WriteLine("Drucker nicht bereit");
        return kFailure;
    }
    char styleLetter = UpperCase(arguments[0].substr(0, 1))[0];
    if (auto sent = font::WriteDownloadPreamble(styleLetter, port); !sent)
        return ReportSendFailure(console, port, sent.error());
    if (!FileExists(dataFile)) {
        console.WriteLine(dataFile + " nicht gefunden");
        console.WriteLine();
        Beep3();
        WriteHelp(console);
        return kFailure;
    }
    auto badLine = font::WriteDownloadData(dataFile, port);
    if (!badLine) return ReportSendFailure(console, port, badLine.error());
    if (*badLine == 0) {
        console.WriteLine(dataFile + " zum Drucker an " + port + " gesendet");
        return 0;
    }
    console.WriteLine();
    Beep3();
    console.WriteLine("Fehler in " + dataFile + " / Zeile " + std::to_string(*badLine));
    console.WriteLine("Drucker AUS- und wieder EINschalten.");
    console.WriteLine();
    WriteHelp(console);
    return kFailure;
}

}  // namespace yal::glyphner
