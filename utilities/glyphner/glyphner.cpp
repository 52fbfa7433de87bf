#include "utilities/glyphner/glyphner.hpp"

#include "common/hex_text.hpp"
#include "common/own_output.hpp"
#include "common/port_routines.hpp"
#include "font/download.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"

namespace yal::glyphner {
namespace {

// Shared by all failures, so only the message tells them apart.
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
    // Text with umlauts or line characters has to pass through Cp437 for the console; plain ASCII
    // messages are written directly.
    for (const char* line : kHelp) console.WriteLine(Cp437(line));
}

// The sending itself failed (device error, disk full, a print command that failed): say
// so; the batch file sees 2.
int ReportSendFailure(Console& console, const std::string& port, const Error& error) {
    Beep3();
    console.WriteLine("Fehler beim Senden an " + port + ": " + error.message);
    return kFailure;
}

int ReportMissingDataFile(Console& console, const std::string& dataFile) {
    console.WriteLine(dataFile + " nicht gefunden");
    console.WriteLine();
    Beep3();
    // The help explains how the file name is built from the argument, which is what a user needs
    // when no such file is found.
    WriteHelp(console);
    return kFailure;
}

// The data file is there but cannot be read (no permission, far too large for a font).
int ReportUnreadableDataFile(Console& console, const std::string& dataFile, const Error& error) {
    Beep3();
    console.WriteLine("Fehler beim Lesen von " + dataFile + ": " + error.message);
    return kFailure;
}

// A negative number means the name is no printer port; the caller then words its message for a
// file.
bool IsPortName(const std::string& name) { return platform::PrinterNumber(name) >= 0; }

// A download as GLYPHNER writes it into a file starts with the preamble of one of the styles
// (or of none), whatever data bytes follow.
bool IsDownloadFileStart(std::string_view start) {
    for (char style : {'D', 'E', 'P', '\0'})
        if (start.starts_with(font::DownloadPreamble(style))) return true;
    return false;
}

constexpr std::size_t kLongestPreamble = 16;

// A name that is no port is a file that receives the download; a file that already holds
// anything else (a letter named by mistake) stays as it is.
bool IsForeignFile(const std::string& destination) {
    return !IsPortName(destination) && !MayReplaceWithOutput(destination, kLongestPreamble, IsDownloadFileStart);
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
    // The preamble would empty the data file before it is read; a port can be mapped to it.
    if (platform::CurrentMachine().printers->WritesInto(port, dataFile)) {
        Beep3();
        console.WriteLine(port + (IsPortName(port) ? Cp437(" führt in die Datendatei, nichts gesendet")
                                                   : std::string(" ist die Datendatei selbst, nichts gesendet")));
        return kFailure;
    }
    if (!PrinterReady(port)) {
        Beep3();
        Beep3();
        console.WriteLine("Drucker nicht bereit");
        return kFailure;
    }
    // The data file is checked and read before anything reaches the destination: a missing
    // font must leave a file named as destination as it was.
    if (!InputFileExists(dataFile)) return ReportMissingDataFile(console, dataFile);
    auto text = font::ReadDownloadData(dataFile);
    if (!text) return ReportUnreadableDataFile(console, dataFile, text.error());
    if (IsForeignFile(port)) {
        Beep3();
        console.WriteLine(port + Cp437(" ist keine Download-Datei von GLYPHNER und wird nicht überschrieben"));
        return kFailure;
    }
    char styleLetter = UpperCase(arguments[0].substr(0, 1))[0];
    if (auto sent = font::WriteDownloadPreamble(styleLetter, port); !sent)
        return ReportSendFailure(console, port, sent.error());
    auto badLine = font::WriteDownloadData(*text, port);
    if (!badLine) return ReportSendFailure(console, port, badLine.error());
    if (auto finished = platform::CurrentMachine().printers->FinishJobs(); !finished)
        return ReportSendFailure(console, port, finished.error());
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
