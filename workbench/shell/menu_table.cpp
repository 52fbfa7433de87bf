/*
 * Describes the menu bar and the status line as plain nested data, built anew on each call. Small
 * builder functions turn the texts into CP437 and fill in the rest, one function per submenu
 * gathers its lines, and the two public functions put the results in order. Commands and keys are
 * only named here; nothing is carried out. The right-hand texts of toggle items are tied to the
 * pairs in the option toggle table, so the two must be changed together.
 */
#include "workbench/shell/menu_table.hpp"

#include "platform/cp437.hpp"
#include "platform/terminal/input_event.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/workbench_keys.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;
using Kind = MenuLine::Kind;

// The short-cut text and the key code are independent: rightText is only shown, keyCode is what
// counts as the short-cut. A changed key therefore needs both arguments changed. A key code of 0
// leaves the item without a short-cut, whatever its text says.
MenuLine Item(std::string_view text, std::string_view rightText, std::uint16_t keyCode,
              std::uint16_t command, std::uint16_t helpContext) {
    MenuLine line;
    line.text = Cp437(text);
    line.rightText = Cp437(rightText);
    line.keyCode = keyCode;
    line.command = command;
    line.helpContext = helpContext;
    return line;
}

// Text, key and command keep their empty defaults, so the kind alone marks the line.
MenuLine Separator() {
    MenuLine line;
    line.kind = Kind::Separator;
    return line;
}

// The command stays 0 because a submenu leads to its lines instead of issuing one. Its help
// context is its own and is not passed down; each line brings its own.
MenuLine Submenu(std::string_view text, std::uint16_t helpContext, std::vector<MenuLine> lines) {
    MenuLine line;
    line.kind = Kind::Submenu;
    line.text = Cp437(text);
    line.helpContext = helpContext;
    line.lines = std::move(lines);
    return line;
}

// The three bracket texts must be spelled as in the toggle table, blanks included, because
// OtherToggleText compares them whole. Choosing the item with "[X]" gives "[ ]" and clears its
// flag.
MenuLine SystemMenu() {
    return Submenu("~≡~", 72, {
        Item("über KAMBR~I~", "", 0, cmAbout, 72),
        Separator(),
        Item("DOS-~C~OMMAND", "Alt-C", kbAltC, cmDosCommand, 73),
        Submenu("Meldungen...", 74, {
            Item("Display löschen bei Aufruf  ", "[ ]", 0, cmToggleClearScreen, 74),
            Item("Meldungen in Datei umleiten ", "[X]", 0, cmToggleRedirect, 74),
            Item("Rückkehr aus Progr. nach ◄─┘", "[ ]", 0, cmToggleReturnPrompt, 74),
        }),
        Separator(),
        Item("~D~OS shell", "", 0, cmDosShell, 106),
        Item("Ende", "Alt-X", kbAltX, cmQuit, 63),
    });
}

// The last two items and the edit mode are toggles. "[24]" and " oberen 8 " are the true texts of
// their pairs, "Text" is a false one. The blanks around "oberen 8" belong to the text: they bring
// it to the ten characters of its counterpart, and without them it would no longer match.
MenuLine FontMenu() {
    return Submenu("MATRIX~E~L", 13, {
        Item("~E~ditiermodus", "Text", 0, cmToggleEditMode, 14),
        Item("~M~aske anlegen u. laden", "F4", key::F(4), cmFontMask, 15),
        Item("~K~onvertieren", "Ctrl-F4", key::CtrlF(4), cmFontConvert, 17),
        Item("~I~nitialisiere Drucker", "", 0, cmPrinterInit, 18),
        Item("~S~ende Zeichen", "Alt-F4", key::AltF(4), cmFontSend, 19),
        Item("~V~erbinden zum Zeichensatz", "Alt-V", kbAltV, cmLinkCharset, 21),
        Separator(),
        Item("~D~rucker-Port", "", 0, cmPrinterPort, 22),
        Item("Druckertyp / ~N~adeln", "[24]", 0, cmTogglePins, 111),
        Item("Bei 9 Nadeln die", " oberen 8 ", 0, cmToggleUpperEight, 16),
    });
}

// Only the part number has a short-cut; the other items pass key code 0 and are reached through
// the menu.
MenuLine LabelMenu() {
    return Submenu("~L~ABEL", 3, {
        Item("Sachnummer", "Ctrl-F10", key::CtrlF(10), cmPartNumber, 4),
        Item("~S~eriendruck", "", 0, cmSerialPrint, 5),
        Item("~N~achdruck", "", 0, cmReprint, 6),
        Item("~P~robedruck", "", 0, cmTestPrint, 7),
        Separator(),
        Item("~E~rstelle neues Label", "", 0, cmNewLabel, 8),
        Separator(),
        Item("~D~Base in Text konvertieren", "", 0, cmDbaseConvert, 102),
    });
}

// PLATWERK is a menu inside this one, so the remembered path to its status item has depth 2. That
// item starts with the false text of its pair, padded to the fifteen characters of
// "LESEN+SCHREIBEN".
MenuLine FileMenu() {
    return Submenu("~D~atei", 38, {
        Item("~E~ditieren │ Datei-Manager", "F3", key::F(3), cmOpenFile, 62),
        Item("~N~eue Datei anlegen", "Alt-N", kbAltN, cmNewFile, 112),
        Item("~S~ichern", "F2", key::F(2), cmSave, 60),
        Item("Sichern ~a~ls...", "Alt-F2", key::AltF(2), cmSaveAs, 61),
        Separator(),
        Item("Disk/~V~erzeichnis/DateiManager", "", 0, cmFileManager, 29),
        Separator(),
        Item("~B~lock / Editpuffer drucken", "Alt-Y", kbAltY, cmPrintText, 76),
        Separator(),
        Item("~D~rucker-Voreinstellung", "", 0, cmPrinterPresets, 43),
        Item(" Voreinstellung ~L~aden", "", 0, cmLoadPrinterPresets, 43),
        Separator(),
        Submenu("PLATWERK", 39, {
            Item("PLATWERK / ~L~esen", "", 0, cmDiskRead, 40),
            Item("PLATWERK / SCHREIBEN !!", "", 0, cmDiskWrite, 39),
            Item("Disk-~I~nfo", "", 0, cmDiskInfo, 40),
            Separator(),
            Item("~S~tatus", "   NUR LESEN   ", 0, cmToggleDiskWrite, 39),
        }),
    });
}

MenuLine BlockMenu() {
    return Submenu("~B~lock", 50, {
        // Ctrl-U is the editor's own key; the menu only names it.
        Item("~W~iderrufen (letzte Zeile)", "Ctrl-U", 0, cmUndo, 113),
        Separator(),
        Item("~L~ösche Block", "Shift-Del", kbShiftDel, cmCut, 114),
        Item("~K~opiere Block in die Ablage", "Ctrl-Ins", key::CtrlIns, cmCopy, 115),
        Item("~E~infügen Block in den Text", "Shift-Ins", kbShiftIns, cmPaste, 116),
        Separator(),
        Item("~Z~wischenablage zeigen", "Alt-Z", kbAltZ, cmShowClipboard, 51),
        Item("~A~blage (mark. Block) löschen", "Ctrl-Del", key::CtrlDel, cmClear, 117),
    });
}

MenuLine SearchMenu() {
    return Submenu("~S~uchen", 59, {
        Item("~S~uche...", "F8", key::F(8), cmFind, 118),
        Item("~E~rsetze", "Ctrl-F8", key::CtrlF(8), cmReplace, 119),
        Item("~W~eitersuchen", "Alt-F8", key::AltF(8), cmSearchAgain, 120),
        Item("Gehe zu ~Z~eile/Spalte..", "Alt-F6", key::AltF(6), cmGotoLine, 121),
    });
}

// F5 and Ctrl-F5 are also bound in the status line, with the same commands; a change of either key
// has to be made in both places.
MenuLine WindowMenu() {
    return Submenu("~F~enster", 52, {
        Item("~W~iederherstellen", "F5", key::F(5), cmZoom, 54),
        Item("~G~röße ändern/verschieben", "Ctrl-F5", key::CtrlF(5), cmResize, 64),
        Item("~K~askade (versetzt)", "F7", key::F(7), cmCascade, 56),
        Item("~N~ebeneinander (Kachel)", "Alt-F7", key::AltF(7), cmTile, 57),
        Item("Nächstes ~F~enster", "F6", key::F(6), cmNext, 58),
        Item("Vo~r~heriges Fenster", "Shift-F6", key::ShiftF(6), cmPrev, 58),
        Item("~S~chließen", "Alt-F3", key::AltF(3), cmClose, 58),
    });
}

// The line mode item shows no state: its command has no row in the toggle table, so
// FindOptionToggle returns nullptr for it and its text is not swapped. Alt-F9 is bound in the
// status line as well.
MenuLine OptionsMenu() {
    return Submenu("~O~ptionen", 68, {
        Item("~L~aden Desktop", "", 0, cmLoadDesktop, 24),
        Item("~S~peichern Desktop", "", 0, cmSaveDesktop, 25),
        Item("~D~esktop-Einträge löschen", "", 0, cmClearDesktop, 26),
        Separator(),
        Item("Makrodatei ~E~ditieren/wählen", "", 0, cmMacroFile, 77),
        Item("~A~SCII-Tabelle", "", 0, cmAsciiTable, 101),
        Item("ASCII-Code dezimal eingeben", "Alt-F9", key::AltF(9), cmAsciiCode, 67),
        Item("~P~rinter-Steuercode", "Ctrl-F9", key::CtrlF(9), cmPrinterCode, 77),
        Item("~T~ext-Makro eingeben", "F9", key::F(9), cmTextMacro, 77),
        Item("*.??? vorgeben z.B. *.TXT", "", 0, cmFileMask, 65),
        Item("~R~echner", "", 0, cmCalculator, 100),
        Separator(),
        Submenu("Farben / Zeilenmodus", 122, {
            Item("~Z~eilenmodus 25 oder 43/50", "", 0, cmToggleLines, 69),
            Item("Farbpalette ~1~ gelb  auf blau", "", 0, cmPalette1, 70),
            Item("Farbpalette ~2~ schw. auf grau", "", 0, cmPalette2, 70),
            Item("Farbpalette ~3~ weiß  auf blau", "", 0, cmPalette3, 70),
            Item("Farbpalette ~4~ schw. auf cyan", "", 0, cmPalette4, 70),
        }),
        Separator(),
        Item("~K~onfiguration speichern", "", 0, cmSaveConfig, 66),
    });
}

// The first item is the reverse of the undo item: F1 is its short-cut although no key is shown
// beside it.
MenuLine HelpMenu() {
    // The overview is the topic of its own item.
    return Submenu("~H~ilfe", 110, {
        Item("Hilfe Übersicht", "", key::F(1), cmHelpIndex, 0),
        Item("Hilfe zum Text", "Ctrl-F1", key::CtrlF(1), cmTextHelp, 94),
    });
}

// Either half may be missing. A text with key code 0 is a mere hint, and an empty text with a key
// code works without taking room on the line.
StatusKeyLine Key(std::string_view text, std::uint16_t keyCode, std::uint16_t command) {
    return {Cp437(text), keyCode, command};
}

}  // namespace

// The order of the calls is the order on the bar, so a menu is moved by moving its call.
std::vector<MenuLine> WorkbenchMenus() {
    return {SystemMenu(), FontMenu(),   LabelMenu(),   FileMenu(), BlockMenu(),
            SearchMenu(), WindowMenu(), OptionsMenu(), HelpMenu()};
}

std::vector<StatusDefinitionLines> WorkbenchStatusDefinitions() {
    // While a window is moved or sized from the keyboard only the keys for that are shown.
    StatusDefinitionLines dragging{tui::hcDragging, tui::hcDragging, {
        Key("~↑↓→←~ oder", 0, 0),
        Key("~Ctrl-→←~ Verschieben", 0, 0),
        Key("~Shift-↑↓→←~ Größe ändern", 0, 0),
        Key("~◄─┘~ OK", 0, 0),
        Key("~Esc~ Abbruch", 0, 0),
    }};
    // The texts with "?" stand for several key combinations, but these entries bind only plain F4
    // and F9. The Ctrl and Alt variants get their keys from the menu items. The entries with empty
    // texts at the end are active but not displayed.
    StatusDefinitionLines normal{0, 0xFFFF, {
        Key("~F1~", key::F(1), cmHelpIndex),
        Key("~Ctrl-F1~ Hilfe", key::CtrlF(1), cmTextHelp),
        Key("~F2~ Sich", key::F(2), cmSave),
        Key("~F3~ Text", key::F(3), cmOpenFile),
        Key("~?-F4~ Mask/Konv/Send", key::F(4), cmFontMask),
        Key("~?-F9~ Makro", key::F(9), cmTextMacro),
        Key("~F10~ Menü", key::F(10), cmMenu),
        Key("", key::F(5), cmZoom),
        Key("", key::CtrlF(5), cmResize),
        Key("", key::AltF(9), cmAsciiCode),
        Key("", kbAltX, cmExit),
    }};
    // The range of the normal definition covers every context, including the dragging one. If it
    // came first it would win each time and the dragging keys would not appear.
    return {dragging, normal};
}

}  // namespace yal::workbench
