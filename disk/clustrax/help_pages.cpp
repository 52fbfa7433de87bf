/*
 * Holds the text of the help as three fixed pages and shows them one by one. ShowHelpPages passes
 * each page with its prompt to ShowPage, which clears the window, writes the lines and waits for
 * Enter. The texts are converted to CP437 only when they are written, so they can stand here with
 * their umlauts. After the last page the window is left as it is, and the caller clears the
 * screen.
 */
#include "disk/clustrax/help_pages.hpp"

#include <array>
#include <string>
#include <string_view>

#include "platform/cp437.hpp"

namespace yal::clustrax {
namespace {

// The option letters must agree with ApplyOption in command_line.cpp. Two of the notes follow from
// the parser: /h accepts small letters because the text is upper-cased first, and blanks between
// the hex numbers would shift the pairs. The array size is written out: with a line too many the
// page does not compile, and with one too few it ends in an empty line.
constexpr std::array<std::string_view, 21> kPage1 = {
    "Aufruf:",
    "CLUSTRAX [/h] [/i] [/n] [/u] [/b] [/s] [/a] [/z] d text",
    "    d      Laufwerk (A-Z)",
    "    text   Gesuchter Text oder HEX-Zeichenkette",
    "           Zwischen Groß- und Kleinschreibung wird",
    "           unterschieden (case sensitive).",
    "    /h     Text als Folge von Hex-Zahlen interpretieren",
    "           Groß- und Kleinschreibung ist erlaubt.",
    "           Zwischen den HEX-Zahlen keine Leerzeichen eingeben.",
    "    /i     Cluster-Nummer auf dem Display nicht anzeigen",
    "    /n     Abfrage \"weiter suchen?\" wird unterdrückt",
    "    /u     Freie Cluster anzeigen",
    "           Die Liste kann sehr lang werden und die Laufzeit",
    "           des Programms verlängert sich enorm wenn",
    "           mit /s das Speichern eingeschaltet wird.",
    "    /b     Defekte Cluster anzeigen",
    "    /s     Ergebnisse speichern. Die Zuordnung der Cluster",
    "           und das Suchergebnis werden in Dateien gespeichert.",
    "    /a     Alarmton ausschalten",
    "    /z     Programm nach der Suche automatisch beenden.",
    "    <ESC>  Suchen abbrechen",
};
// The leading blanks set the column of the prompt, since ShowPage applies its width to the page
// lines but not to the prompt.
constexpr std::string_view kPrompt1 = "                                                    Weiter mit <─┘";

// The warning about the target drive belongs to the question that Search asks with /s: new report
// files on the searched disk may take up free clusters and overwrite the remains of deleted files
// there.
constexpr std::array<std::string_view, 18> kPage2 = {
    "CLUSTRAX sucht die Disk Clusterweise nach HEX- od. ASCII-Zeichenfolgen ab.",
    "Aufruf ohne Parameter zeigt die Hilfe.",
    "Mit /s als Parameter werden die Dateien CLUSTRAX.CLS und CLUSTRAX.FND im",
    "aktuellen Verzeichnis angelegt. CLUSTRAX.CLS ist die Clusterzuordnungstabelle",
    "und kann sehr lang werden (ca. 120-130 Bytes pro Eintrag).",
    "Das Suchergebnis steht in CLUSTRAX.FND.",
    "Das Laufwerk muß als vorletzter und die gesuchte Zeichenkette muß als",
    "letzter Parameter eingegeben werden und darf auch Leerzeichen enthalten.",
    "Als Zeichenkette gilt jedes Zeichen bis zum RETURN. Die Reihenfolge",
    "der übrigen Parameter ist beliebig. Aus Geschwindigkeitsgründen ist das",
    "Arbeiten auf der Festplatte sinnvoll. Wenn ursprünglich unbeschriebene",
    "Bereiche der Disk auch während der Arbeit mit CLUSTRAX frei bleiben sollen",
    "- z.B. um Zeichenketten in \"gelöschten\" Dateien zu finden -, darf das",
    "Programm nichts auf die betreffende Disk schreiben ! Anderenfalls würden",
    "evtl. solche Bereiche mit CLUSTRAX.CLS oder CLUSTRAX.FND überschrieben.",
    "Wenn Sie also eine Datei wieder rekonstruieren wollen, MÜSSEN Sie CLUSTRAX",
    "OHNE den Parameter /s aufrufen oder ALS ZIELLAUFWERK EIN ANDERES in der",
    "dann im Programm erfolgenden Abfrage vorgeben !",
};
constexpr std::string_view kPrompt2 = "                                                     Weiter mit <─┘";

// The underscores fill each label so that its colon falls in column 16; a changed label needs its
// filling adjusted.
constexpr std::array<std::string_view, 19> kPage3 = {
    "In der Datei CLUSTRAX.CLS wird die gesamte Zuordnung der Verzeichnisse,",
    "Unterverzeichnisse und Dateien zu den Clustern aufgelistst. Die Datei",
    "enthält damit die für die Zeichensuche auch im RAM abgelegte Diskstruktur.",
    "Mit Hilfe dieser Liste läßt sich jede (auch \"gelöschte\") Datei bis zum",
    "Wurzelverzeichnis (Root) zurückverfolgen und vom Wurzelverzeichnis aus",
    "kann man natürlich auch in alle Unterverzeichnisse und Dateien verzweigen.",
    "Die Bezeichnungen haben folgende Bedeutung:",
    "Verzeichnis ___: Wurzel- oder Unterverzeichnis",
    "Datei _________: Datei im (Unter-)Verzeichnis",
    "PREV-Dir-Start : Startcluster des übergeordneten Verzeichnisses",
    "SUB-Dir-Start _: Startcluster des Verzeichn. in dem sich die Datei befindet",
    "Dir-Start _____: Startcluster des Verzeichnisses",
    "Datei-Start ___: Erster Cluster der Datei",
    "Eintrag-Nr. ___: Position innerhalb des übergeord. Verzeichnisses/Clusters",
    "Wenn Sie beim Zurückverfolgen einer Clusterkette den Startcluster",
    "des Wurzelverzeichnisses nicht finden, dann muß der Cluster nach dem",
    "letzten vorhergehenden Verzeichnis-Startcluster der Liste folgen",
    "und gehört also noch zum vorhergehenden Verzeichnis.",
    "Platzbedarf der Datei: ca. 620 KB für 5000 Verzeichnis- und Dateieinträge.",
};
constexpr std::string_view kPrompt3 = "                                                       Ende mit <─┘";
// The lines of the second page are filled with blanks to a common width.
constexpr std::size_t kPage2Width = 77;

// N is deduced from the page, so pages of different length share this code. The default width of 0
// switches the filling off, as for the first and third page.
template <std::size_t N>
void ShowPage(Console& console, const std::array<std::string_view, N>& lines, std::string_view prompt,
              std::size_t width = 0) {
    console.ClearWindow();
    for (std::string_view line : lines) {
        std::string text = Cp437(line);
        // The length is taken after the conversion, when an umlaut is one byte and the size equals
        // the number of columns. On the second page "Aufruf ohne Parameter zeigt die Hilfe." has
        // 38 characters and gets 39 blanks to reach 77. The comparison also keeps the unsigned
        // subtraction from wrapping round for a line longer than the width.
        if (text.size() < width) text.append(width - text.size(), ' ');
        console.WriteLine(text);
    }
    // Written without a line end, so the cursor waits behind the prompt.
    console.Write(Cp437(prompt));
    console.WaitForEnter();
}

}  // namespace

void ShowHelpPages(Console& console) {
    ShowPage(console, kPage1, kPrompt1);
    ShowPage(console, kPage2, kPrompt2, kPage2Width);
    ShowPage(console, kPage3, kPrompt3);
}

}  // namespace yal::clustrax
