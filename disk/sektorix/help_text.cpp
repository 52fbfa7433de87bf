/*
 * Holds the short help as a fixed table of lines and hands out a converted copy on each call. The
 * help run shows and stores these lines as they are, while an error report puts its own message in
 * front of them. Nothing is cached between calls, so a caller may change the strings it receives
 * or move them out.
 */
#include "disk/sektorix/help_text.hpp"

#include <array>

#include "platform/cp437.hpp"

namespace yal::sektorix {

// The lines carry no line ends of their own; whoever prints or writes the list has to add them.
// The empty first entry sets the title apart from what stands above it, such as the message line
// of an error report.
std::vector<std::string> HelpText() {
    // The size must match the number of entries. One entry too many does not compile, but one too
    // few leaves a null pointer at the end, which the loop below would pass to Cp437. A forgotten
    // comma has the same effect, because the compiler joins neighbouring literals: two lines
    // become one and the last slot stays null.
    static constexpr std::array<const char*, 45> kLines = {
        "",
        "                               K U R Z H I L F E ",
        "  SEKTORIX.EXE ist für die Nutzung unter PLATWERK bestimmt, ist aber auch",
        "  separat verwendbar. Bei Aufruf ohne Parameter erfolgt die Eingabe",
        "  der Parameter interaktiv im Programm, [dateiname] und /v und /r: oder /w",
        "  werden von PLATWERK automatisch eingesetzt.",
        "  Aufruf:    SEKTORIX [dateiname] [parameter]",
        "  /?         Diese Hilfe, sie wird in die Datei SEKTORIX.DAT geschrieben.",
        "  /v         Programm arbeitet (mit PLATWERK) ohne Displayanzeigen",
        "  /i[:d]     Info zur Festplatte/Datei",
        "  /b         Im Binär-Format lesen oder schreiben",
        "  /h         Hex-Format, ohne /h wird beim Lesen die Datei im Hex-Format",
        "             angelegt, beim Schreiben aber nur Text zurückgeschrieben.",
        "  /t         Nur bei /w: gültig, dann nur Text zurückschreiben.",
        "             Zugelassen (bearbeitet) wird bei /b /h /t immer",
        "             nur EINER oder KEINER dieser Parameter !",
        "  /r:d,s,n   READ: Sektoren lesen",
        "             Laufwerk    : d = A-Z, oder 00..09 (FD) / 128..129 (HD) ",
        "             Startsektor : s = 0..Sektoren : n",
        "             Bei Eingabe des Laufwerkbuchstabens greift SEKTORIX über die",
        "             Interupts 25H und 26H auf das Laufwerk zu.",
        "             Bei Eingabe der Laufwerksnummer greift SEKTORIX über den",
        "             Interupt 13H, d.h. nach Kopf/Spur/Sektor auf das Laufwerk zu.",
        "             Dieser Zugriff eignet sich gut zum Sichern und wieder",
        "             zurückschreiben von Partitionstabelle und Bootsektor auf/von",
        "             Diskette für den \"Fall des Falles\".",
        "  /w[:d,s,n] WRITE: Sektoren schreiben. Auf d,s,n kann verzichtet werden,",
        "             wenn mit Laufwerksbuchstaben (A,B,C..) gelesen wurde.",
        "             SEKTORIX liest dann die Vorgaben aus der Datei.",
        "             Die Bearbeitungsdatei SEKTORIX.DAT wird beim Verlassen von",
        "             PLATWERK grundsätzlich gelöscht um das irrtümliche Zurück=",
        "             schreiben direkt nach dem Start von PLATWERK zu verhindern.",
        "             Wenn sie erhalten bleiben soll, muß sie umbenannt werden bevor",
        "             PLATWERK verlassen wird.",
        "  Beispiele für die Eingabe unter PLATWERK: \"c,0,25\" liest die Sektoren",
        "  0 bis 24 von Disk C über Interrupt 25H und speichert sie im Hex-Format",
        "  in SEKTORIX.DAT.          (Gänsefüßchen natürlich nicht eingeben.)",
        "  Beim Zurückspeichern erkennt SEKTORIX das Format automatisch und schreibt",
        "  die Sektoren über den richtigen Interrupt 26H korrekt zurück.",
        "  \"128,0,40 /b\"  liest die Sektoren 0 bis 40 von Disk 128 bzw. C über",
        "  Interrupt 13H und speichert sie in Binär-Format in SEKTORIX.DAT.",
        "  Zurückschreiben erfolgt korrekt mit \":128,0,40 /b\" als Parameter,",
        "  \",40\" und \"/b\" können auch weggelassen werden. Doppelpunkt, Laufwerknummer",
        "  und Startsektor sind in diesem Fall notwendig.",
        "  Bei Eingabefehlern und /v ertönt ein Signal und SEKTORIX bricht ab.",
    };
    std::vector<std::string> lines;
    // Each line is converted on its own, so order and number of lines stay those of the table. In
    // code page 437 an umlaut takes one byte, so the string length then equals the columns on the
    // screen.
    for (const char* line : kLines) lines.push_back(Cp437(line));
    return lines;
}

}  // namespace yal::sektorix
