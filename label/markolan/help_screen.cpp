/*
 * Swaps the caller's window console for a full-screen one of its own, shows a fixed help text
 * there and holds it until Enter is pressed.
 */
#include "label/markolan/help_screen.hpp"

#include "common/port_routines.hpp"
#include "platform/cp437.hpp"

namespace yal::label {

void ShowHelpScreen(Console& windowConsole) {
    // Kept with plain umlauts and converted line by line on output, so a new line needs no
    // conversion of its own.
    static constexpr const char* kHelp[] = {
        "MARKOLAN ist Parametergesteuert und ist das eigentliche Druckprogramm.",
        " Die Parameter für MARKOLAN:",
        " MARKOLAN <Labelname> <Stückzahl> [/n] [/p] [/d?]",
        " <Labelname> ist der Name der Labeldatei, in der alle für den",
        "             Druck notwendigen Daten und das Label selbst gespeichert sind.",
        " <Stückzahl> ist die zu druckende Anzahl von Labels.",
        " [/n] Optional. Aktiviert den Nachdruckmodus.",
        "             MARKOLAN fragt dann nach der ersten Seriennummer,",
        "             mit der der Druck beginnen soll.",
        " [/p] Optional. Aktiviert den Probedruckmodus.",
        "             Irgend eine Fantasie<Stückzahl> muß mit",
        "             angegeben werden. Wenn eine Seriennummer,bzw.",
        "             ein Seriennummerdummy im Labeltext (~SER_NR~)",
        "             vorhanden ist, wird an dessen Stelle das Wort",
        "             PROBE gedruckt. Sie können den Probedruck",
        "             wiederholen. Im diesem Fall wird die Anzahl",
        "             der Ausdrucke um 1 erhöht.",
        "[/d?] Optional. ? gibt die Nummer des ersten zu importierenden,",
        "             Datensatzes an, wenn nicht mit dem Datensatz Nr. 1",
        "             der Importdatei begonnen werden soll.",
        "Beim Aufruf aus dem Hauptprogramm werden die Parameter",
        "/n und /p und die Dummystückzahl automatisch eingesetzt.",
    };
    // Closed before the second console is made, so the two are never open together. The caller
    // must not count on its console afterwards; RunMarkolan returns 0 straight after this call.
    windowConsole.Close();
    Console screen(ConsoleLayout::FullScreen);
    for (const char* line : kHelp) screen.WriteLine(Cp437(line));
    Beep3();
    screen.Write(Cp437("Ende mit <─┘ "));
    screen.WaitForEnter();
    // The attribute is set first so that the clear already runs with it.
    screen.SetAttribute(0x07);
    screen.ClearWindow();
}

}  // namespace yal::label
